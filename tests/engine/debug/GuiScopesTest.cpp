// The immediate-mode GUI facade and its scopes, read through the recorder.
#include "engine/base/Errors.h"
#include "engine/debug/Gui.h"
#include "engine/debug/GuiRecorder.h"
#include "engine/debug/wrappers/GUIArea.h"
#include "engine/debug/wrappers/GUIBackgroundColor.h"
#include "engine/debug/wrappers/GUIColor.h"
#include "engine/debug/wrappers/GUIContentColor.h"
#include "engine/debug/wrappers/GUIDepth.h"
#include "engine/debug/wrappers/GUIEnable.h"
#include "engine/debug/wrappers/GUIHorizontal.h"
#include "engine/debug/wrappers/GUIScrollView.h"
#include "engine/debug/wrappers/GUIVertical.h"
#include "engine/debug/wrappers/GizmosColor.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace Engine {
namespace {

using namespace ImmediateGuiWrappers;
using Kind = GuiRecord::Kind;

struct GuiFixture : ::testing::Test {
    Gui gui;
    GuiRecorder recorder;
    void SetUp() override { gui.setBackend(&recorder); }
    void Pass(std::function<void(Gui&)> draw) {
        auto sub = gui.onGui().Subscribe([&](Gui& g) { draw(g); });
        gui.RunPass();
    }
};

struct ColourScope {
    const char* name;
    std::function<Color(Gui&, Gizmos&)> read;
    std::function<void(Gui&, Gizmos&, Color, const std::function<void()>&)> scope;
};

TEST_F(GuiFixture, NestedColourScopesRestoreRedThenTheStartColour) {
    const Color start{0.2f, 0.3f, 0.4f, 1.0f};
    const ColourScope scopes[] = {
        {"GizmosColor", [](Gui&, Gizmos& z) { return z.color(); },
         [](Gui&, Gizmos& z, Color c, const std::function<void()>& in) {
             GizmosColor s(z, c);
             in();
         }},
        {"GUIColor", [](Gui& g, Gizmos&) { return g.color(); },
         [](Gui& g, Gizmos&, Color c, const std::function<void()>& in) {
             GUIColor s(g, c);
             in();
         }},
        {"GUIBackgroundColor", [](Gui& g, Gizmos&) { return g.backgroundColor(); },
         [](Gui& g, Gizmos&, Color c, const std::function<void()>& in) {
             GUIBackgroundColor s(g, c);
             in();
         }},
        {"GUIContentColor", [](Gui& g, Gizmos&) { return g.contentColor(); },
         [](Gui& g, Gizmos&, Color c, const std::function<void()>& in) {
             GUIContentColor s(g, c);
             in();
         }},
    };
    for (const auto& s : scopes) {
        SCOPED_TRACE(s.name);
        Gui g;
        Gizmos z;
        g.setColor(start);
        g.setBackgroundColor(start);
        g.setContentColor(start);
        z.setColor(start);
        s.scope(g, z, Color::Red, [&] {
            EXPECT_EQ(s.read(g, z), Color::Red);
            s.scope(g, z, Color::Blue, [&] { EXPECT_EQ(s.read(g, z), Color::Blue); });
            EXPECT_EQ(s.read(g, z), Color::Red);
        });
        EXPECT_EQ(s.read(g, z), start);
    }
}

TEST_F(GuiFixture, NestedDisabledScopesKeepControlsDisabledUntilTheOuterEnds) {
    bool clickedInner = true, clickedBetween = true, clickedAfter = false;
    recorder.ClickButton("inner");
    recorder.ClickButton("between");
    recorder.ClickButton("after");
    Pass([&](Gui& g) {
        {
            GUIEnable outer(g, false);
            {
                GUIEnable inner(g, false);
                EXPECT_FALSE(inner.PreviousState);
                clickedInner = g.Button("inner");
            }
            clickedBetween = g.Button("between");
            EXPECT_FALSE(g.enabled());
        }
        clickedAfter = g.Button("after");
    });
    EXPECT_FALSE(clickedInner);
    EXPECT_FALSE(clickedBetween);
    EXPECT_TRUE(clickedAfter);
    const auto buttons = recorder.Find(Kind::Button);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_FALSE(buttons[0]->state.enabled);
    EXPECT_FALSE(buttons[1]->state.enabled);
    EXPECT_TRUE(buttons[2]->state.enabled);
}

TEST_F(GuiFixture, DepthScopeRestoresTheDepthSeenAtItsStart) {
    gui.setDepth(3);
    {
        GUIDepth d(gui, -10);
        EXPECT_EQ(gui.depth(), -10);
        GUIDepth e(gui, 7);
        EXPECT_EQ(e._previousDepth, -10);
    }
    EXPECT_EQ(gui.depth(), 3);
}

TEST_F(GuiFixture, ScrollViewReportsTheUserScrolledPosition) {
    Vector2 kept{0.0f, 0.0f};
    recorder.ScrollTo({0.0f, 140.0f});
    Pass([&](Gui& g) {
        GUIScrollView view(g, kept, GuiLayoutOptions{});
        kept = view.Scroll;
        g.Label("line");
    });
    EXPECT_EQ(kept, Vector2(0.0f, 140.0f));
    // Nothing scrolled in the next pass: the kept position stays.
    Pass([&](Gui& g) {
        GUIScrollView view(g, kept, GuiLayoutOptions{});
        kept = view.Scroll;
    });
    EXPECT_EQ(kept, Vector2(0.0f, 140.0f));
}

TEST_F(GuiFixture, LayoutScopesBeginAndEndInNestingOrderAlsoWhenAWindowFunctionThrows) {
    Pass([&](Gui& g) {
        GUIArea area(g, Rect{1, 2, 3, 4}, GuiContent("a"), "box");
        GUIVertical column(g);
        GUIHorizontal row(g, {GuiLayoutOption::MaxWidth(300)});
    });
    const Kind expected[] = {Kind::Area,          Kind::Vertical,    Kind::Horizontal,
                             Kind::EndHorizontal, Kind::EndVertical, Kind::EndArea};
    ASSERT_EQ(recorder.records().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(recorder.records()[i].kind, expected[i]) << i;
    EXPECT_EQ(recorder.records()[0].style, "box");
    EXPECT_EQ(recorder.records()[2].options[0], GuiLayoutOption::MaxWidth(300));

    // A window function that throws mid-row, with its row left open by a
    // bare Begin: every block still ends, innermost first.
    bool caught = false;
    Pass([&](Gui& g) {
        try {
            g.Window(
                7, Rect{0, 0, 100, 100},
                [&](int) {
                    g.BeginVertical();
                    GUIHorizontal row(g);
                    throw std::runtime_error("drawing failed");
                },
                "W");
        } catch (const std::runtime_error&) {
            caught = true;
        }
        g.Label("after");
    });
    EXPECT_TRUE(caught);
    const Kind unwound[] = {Kind::Window,      Kind::Vertical,  Kind::Horizontal, Kind::EndHorizontal,
                            Kind::EndVertical, Kind::EndWindow, Kind::Label};
    ASSERT_EQ(recorder.records().size(), std::size(unwound));
    for (std::size_t i = 0; i < std::size(unwound); ++i)
        EXPECT_EQ(recorder.records()[i].kind, unwound[i]) << i;
}

TEST_F(GuiFixture, AnEndWithoutItsBeginThrows) {
    EXPECT_THROW(Pass([](Gui& g) { g.EndHorizontal(); }), InvalidOperationError);
    EXPECT_FALSE(gui.inPass());
}

TEST(GuiHeadlessTest, WithoutABackEndEveryControlAnswersNoInput) {
    Gui gui;
    Rect moved;
    auto sub = gui.onGui().Subscribe([&](Gui& g) {
        moved = g.Window(
            1, Rect{5, 6, 7, 8},
            [&](int) {
                EXPECT_FALSE(g.Button("b"));
                EXPECT_TRUE(g.Toggle(true, "t"));
                EXPECT_EQ(g.TextField("x"), "x");
                EXPECT_EQ(g.DropDown("d", 2, {"a", "b", "c"}), 2);
                EXPECT_EQ(g.BeginScrollView({3.0f, 4.0f}), Vector2(3.0f, 4.0f));
                g.EndScrollView();
            },
            "t");
    });
    gui.RunPass();
    EXPECT_EQ(moved, (Rect{5, 6, 7, 8}));
}

} // namespace
} // namespace Engine
