// Swipes and taps from scripted pointer sequences through the real event
// system, drag module and input surface; the keyboard; registered buttons;
// the dpi and the input switch.
#include "run/input/InputHandler.h"

#include "core/values/EventVariableFloat.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/loop/Time.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "run/input/CustomStandaloneInputModule.h"
#include "run/level/GameData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Engine;
using Vellgate::Run::Input::CustomStandaloneInputModule;
using Vellgate::Run::Input::InputHandler;
using Vellgate::Run::Input::SwipeDirection;
using Vellgate::Run::Input::TapInput;

// Writes each pointer event into the test's shared log, so its order against the handler's own
// swipes and taps can be checked as one list. The log pointer has to be set before the first
// event, because the callbacks dereference it unchecked.
class ButtonProbe : public Behaviour,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerClickHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData&) override { log->push_back("button down"); }
    void OnPointerUp(PointerEventData&) override { log->push_back("button up"); }
    void OnPointerClick(PointerEventData&) override { log->push_back("button click"); }
};

// A drag handler above a button, so press and drag go to different objects.
class DragProbe : public Behaviour, public IDragHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnDrag(PointerEventData&) override { log->push_back("drag"); }
};

// Gives the text the log holds for a swipe. None leaves the switch and shares the final return,
// which would also serve a value outside the enumeration.
const char* Name(SwipeDirection d) {
    switch (d) {
    case SwipeDirection::Up:
        return "Up";
    case SwipeDirection::Down:
        return "Down";
    case SwipeDirection::Left:
        return "Left";
    case SwipeDirection::Right:
        return "Right";
    case SwipeDirection::None:
        break;
    }
    return "None";
}

const char* Name(TapInput t) {
    switch (t) {
    case TapInput::SingleTap:
        return "SingleTap";
    case TapInput::DoubleTap:
        return "DoubleTap";
    case TapInput::RegisteredElement:
        return "RegisteredElement";
    case TapInput::None:
        break;
    }
    return "None";
}

// Builds a 1080 x 1920 canvas with one input surface and runs real frames against a scripted
// pointer. What the handler raises goes through Note into both log and frames, while the probes
// write to log alone, so the two vectors match index for index only in tests without a probe.
class InputHandlerTest : public ::testing::Test {
protected:
    // 20 frames a second: frame n starts at 0.05 n seconds.
    static constexpr float FrameSeconds = 0.05f;

    void SetUp() override {
        Screen::Device d;
        d.width = 1080;
        d.height = 1920;
        // With no dpi from the device the handler uses its fallback, the same value the script is
        // built with, so an inch scripted is an inch measured while the render scale is 1.
        d.dpi = 0.0f; // a device that reports none
        Screen::Configure(d);
        SceneObject* root = RectTransform::Create("Canvas");
        canvas = root->AddComponent<Canvas>();
        SceneObject* surface = RectTransform::Create("InputSurface", root->transform());
        auto* rt = RectTransform::Of(surface);
        // Anchors at opposite corners with no extra size stretch the surface over the whole
        // canvas, so a press at any scripted position lands on it unless something else takes it.
        rt->setAnchorMin({0, 0});
        rt->setAnchorMax({1, 1});
        rt->setSizeDelta({0, 0});
        surface->AddComponent<Image>();
        SceneObject* systemObject = SceneObject::Create("EventSystem");
        events = systemObject->AddComponent<EventSystem>();
        module = systemObject->AddComponent<CustomStandaloneInputModule>();
        handler = surface->AddComponent<InputHandler>();
        // The event system and the module must exist by now, as Init is handed both, together with
        // the render scale that later changes the dpi.
        handler->Init(&gameData, events, module, &renderScale);
        subs.push_back(handler->onSwipeStart().Subscribe([this](SwipeDirection s) { Note(Name(s)); }));
        subs.push_back(handler->onTapInput().Subscribe([this](TapInput t) { Note(Name(t)); }));
        canvas->UpdateLayout();
    }
    // The screen configuration is static and would otherwise carry over into the next test.
    void TearDown() override { Screen::ResetForTests(); }
    void Note(const std::string& what) {
        log.push_back(what);
        frames.push_back(Time::frameCount());
    }
    // Scripted events play only as frames run, so a test first scripts from the next frame on and
    // then runs enough frames to reach the last of them.
    void Run(int n) {
        for (int i = 0; i < n; ++i)
            runtime.RunFrame();
    }
    // A button in the top-left 200 x 200 pixels, registered with the handler.
    ButtonProbe* AddButton() {
        // Anchored and pivoted at the top-left corner, the button covers x 0 to 200 and y 1720 to
        // 1920, with y counted upwards. Its centre is therefore (100, 1820), the point the tests
        // press.
        SceneObject* o = RectTransform::Create("Button", canvas->transform());
        auto* rt = RectTransform::Of(o);
        rt->setAnchorMin({0, 1});
        rt->setAnchorMax({0, 1});
        rt->setPivot({0, 1});
        rt->setSizeDelta({200, 200});
        auto* probe = o->AddComponent<ButtonProbe>();
        probe->log = &log;
        canvas->UpdateLayout();
        handler->RegisterButtonForTap(rt, o);
        return probe;
    }

    // The order of these members matters: the input system takes the runtime's loop and the
    // script, and the pipeline takes the backend, so each must be constructed after what it uses.
    // The subscriptions come last and so are destroyed first, before the log and frames their
    // callbacks write to.
    Runtime runtime{std::make_unique<HeadlessClock>(FrameSeconds)};
    ScriptedInputSource script{InputHandler::DPI_FALLBACK};
    InputSystem input{runtime.loop(), &script};
    NullRenderBackend backend;
    RenderPipeline pipeline{&backend};
    Vellgate::Core::Values::EventVariableFloat renderScale{1.0f};
    Vellgate::Run::Level::GameData gameData;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
    CustomStandaloneInputModule* module = nullptr;
    InputHandler* handler = nullptr;
    std::vector<std::string> log;
    std::vector<int> frames;
    std::vector<Engine::Subscription> subs;
};

TEST_F(InputHandlerTest, TheDpiFollowsTheRenderScaleWith314WhenTheScreenReportsNone) {
    EXPECT_FLOAT_EQ(handler->screenDpi(), 314.0f);
    // A tenth of 314 is 31.4 and a tenth of 157 is 15.7; the expected 31 and 16 show that the
    // threshold is rounded to the nearest whole pixel.
    EXPECT_EQ(module->pixelDragClickThreshold(), 31.0f) << "0.1 inch";
    EXPECT_EQ(module->pixelDragThreshold(), 1.0f);
    EXPECT_EQ(events->pixelDragThreshold(), 1);
    // Half the render scale halves the dpi, 314 to 157, and the click threshold follows without a
    // frame being run.
    renderScale.setValue(0.5f);
    EXPECT_FLOAT_EQ(handler->screenDpi(), 157.0f);
    EXPECT_EQ(module->pixelDragClickThreshold(), 16.0f);
    renderScale.setValue(-1.0f); // not applied yet
    EXPECT_FLOAT_EQ(handler->screenDpi(), 157.0f);
}

TEST_F(InputHandlerTest, TheFirstTapOfASessionIsNotTakenForASecond) {
    // Within 0.25 s of the clock's start: no earlier tap to pair it with.
    script.Tap(1, {540, 900});
    // Twelve frames are 0.6 s, enough for the 0.25 s wait in which a second tap could still
    // arrive.
    Run(12);
    EXPECT_EQ(log, (std::vector<std::string>{"SingleTap"}));
}

// The cases share one handler and one clock. Each runs 40 frames, 2 s, so a tap still waiting at
// the end of its script is reported within its own case and cannot pair with the first tap of the
// next.
TEST_F(InputHandlerTest, ScriptedPointerSequences) {
    struct Case {
        const char* name;
        // Scripts the sequence from frame b on.
        std::function<void(ScriptedInputSource&, int b)> script;
        std::vector<std::string> expected;
        // The frame (after b) by which the first event must have come; -1:
        // no bound.
        int firstBy = -1;
        // The earliest frame (after b) of the first event; -1: no bound.
        int firstNotBefore = -1;
    };
    const Vector2 at{540, 900};
    const std::vector<Case> cases = {
        // 0.1 inch a frame: the 0.3rd inch is reached 2 frames after the
        // press, the release comes 4 frames later.
        {"0.3 inch during the drag swipes at once",
         [&](auto& s, int b) {
             s.Drag(b, at, {0.4f, 0}, 4);
         },
         {"Right"},
         3},
        {"0.1 inch swipes on release",
         [&](auto& s, int b) {
             // Both frame bounds are 3, so the swipe has to come exactly three frames after the
             // press and not during the drag.
             s.Drag(b, at, {0, 0.1f}, 2);
         },
         {"Up"},
         3,
         3},
        {"0.04 inch is neither swipe nor tap",
         [&](auto& s, int b) {
             // 0.04 x 314 is about 12.6 pixels: too short for a swipe even on release, yet too far
             // for the handler to count a tap.
             s.Drag(b, at, {0.04f, 0}, 2);
         },
         {}},
        {"a press held past 0.25 s is neither",
         [&](auto& s, int b) {
             // Seven frames between press and release are 0.35 s, over the 0.25 s limit, and
             // without movement there is no swipe either.
             s.Add(b, PointerEvent{MousePointerId, PointerPhase::Down, at});
             s.Add(b + 7, PointerEvent{MousePointerId, PointerPhase::Up, at});
         },
         {}},
        {"two taps within 0.25 s are one DoubleTap",
         [&](auto& s, int b) {
             // The first tap is released at b + 1 and the second pressed at b + 3, 0.1 s later.
             // The first is still being held back then, so the log has a single DoubleTap and no
             // SingleTap before it.
             s.Tap(b, at);
             s.Tap(b + 3, at);
         },
         {"DoubleTap"}},
        // The release is 1 frame after the press; the tap 0.25 s (5 frames)
        // after that. Followed by a swipe reaching 0.3 inch 5 frames after
        // the first press, the tap comes with the swipe, a frame early.
        {"a lone tap comes 0.25 s after its release", [&](auto& s, int b) { s.Tap(b, at); }, {"SingleTap"}, 6, 6},
        {"a swipe after a tap reports the tap first, at once",
         [&](auto& s, int b) {
             // The tap alone would be reported at b + 6. The swipe must come by b + 5 and brings
             // the waiting tap out ahead of it, which keeps the two in the order the finger made
             // them.
             s.Tap(b, at);
             s.Drag(b + 2, at, {-0.4f, 0}, 4);
         },
         {"SingleTap", "Left"},
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear(), frames.clear();
        const int b = Time::frameCount() + 1;
        c.script(script, b);
        Run(40);
        EXPECT_EQ(log, c.expected);
        // The check of the log does not stop the test, so an empty frames vector is possible here
        // and front() must not be called on it.
        if (c.firstBy >= 0 && !frames.empty()) {
            EXPECT_LE(frames.front() - b, c.firstBy);
        }
        if (c.firstNotBefore >= 0 && !frames.empty()) {
            EXPECT_GE(frames.front() - b, c.firstNotBefore);
        }
        // Only the last case expects two events; they must carry the same frame number.
        if (frames.size() == 2) {
            EXPECT_EQ(frames[0], frames[1]) << "the tap is raised with the swipe";
        }
    }
}

// On a tie the vertical axis wins and the sign of y decides: (3, -3) is Down and (3, 3) is Up.
// Positive y is up, as in screen positions.
TEST(SwipeDirectionOf, TheLongerAxisWinsAndADiagonalIsVertical) {
    struct Case {
        Vector2 drag;
        SwipeDirection direction;
    };
    const Case cases[] = {
        {{3, -3}, SwipeDirection::Down}, {{-3, 2}, SwipeDirection::Left}, {{3, 3}, SwipeDirection::Up},
        {{4, 1}, SwipeDirection::Right}, {{0, -1}, SwipeDirection::Down}, {{-1, 5}, SwipeDirection::Up},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drag.x << "," << c.drag.y);
        EXPECT_EQ(InputHandler::DirectionOf(c.drag), c.direction);
    }
}

// Each row drops the winner of the row before, which spells out the precedence Left, Right, Up,
// Down, Space, LeftAlt. The winner is scripted last each time, so the order of scripting does not
// make a key the first.
TEST_F(InputHandlerTest, OnlyTheFirstKeyOfTheFrameCounts) {
    struct Case {
        std::vector<KeyCode> keys;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{KeyCode::LeftAlt, KeyCode::Space, KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::RightArrow,
          KeyCode::LeftArrow},
         "Left"},
        {{KeyCode::LeftAlt, KeyCode::Space, KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::RightArrow}, "Right"},
        {{KeyCode::LeftAlt, KeyCode::Space, KeyCode::DownArrow, KeyCode::UpArrow}, "Up"},
        {{KeyCode::LeftAlt, KeyCode::Space, KeyCode::DownArrow}, "Down"},
        {{KeyCode::LeftAlt, KeyCode::Space}, "DoubleTap"},
        {{KeyCode::LeftAlt}, "SingleTap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        log.clear();
        const int b = Time::frameCount() + 1;
        for (KeyCode k : c.keys)
            script.Key(b, k);
        // Three frames are 0.15 s, less than the 0.25 s a lone pointer tap waits, so LeftAlt has
        // to give its SingleTap without that delay.
        Run(3);
        EXPECT_EQ(log, std::vector<std::string>{c.expected});
    }
}

TEST_F(InputHandlerTest, ARegisteredButtonIsTappedNeverSwipedWhileTheFingerStaysOnIt) {
    AddButton();
    // A tap on it: pressed, released and clicked, no SingleTap later.
    int b = Time::frameCount() + 1;
    script.Tap(b, {100, 1820});
    Run(20);
    EXPECT_EQ(log, (std::vector<std::string>{"button down", "button up", "button click", "RegisteredElement"}));
    // A drag of 0.4 inch (125 pixels) that stays on the button: no swipe.
    log.clear();
    b = Time::frameCount() + 1;
    // From x = 20 the finger ends near 145, inside the button's 200. The travel is well over the
    // 31 pixel click threshold, and the button is still clicked.
    script.Drag(b, {20, 1820}, {0.4f, 0}, 4);
    Run(20);
    EXPECT_EQ(log, (std::vector<std::string>{"button down", "button up", "button click", "RegisteredElement"}));
    // Leaving it releases it unclicked; the drag then swipes.
    log.clear();
    b = Time::frameCount() + 1;
    // One inch down is 314 pixels, from y 1820 to 1506, 78.5 a frame. The second step, at 1663, is
    // the first below the button's lower edge at 1720.
    script.Drag(b, {100, 1820}, {0, -1.0f}, 4);
    Run(20);
    EXPECT_EQ(log, (std::vector<std::string>{"button down", "button up", "Down"}));
    // Off the button it is the surface's.
    log.clear();
    b = Time::frameCount() + 1;
    script.Tap(b, {540, 900});
    Run(20);
    EXPECT_EQ(log, (std::vector<std::string>{"SingleTap"}));
}

TEST_F(InputHandlerTest, WithInputNotAllowedOnlyKeysAndSimulatedInputCount) {
    handler->setInputAllowed(false);
    EXPECT_FALSE(handler->inputAllowed());
    int b = Time::frameCount() + 1;
    // The drag, the tap and the key are spaced ten frames apart so that none affects another; only
    // the key may leave an entry.
    script.Drag(b, {540, 900}, {0.5f, 0}, 3);
    script.Tap(b + 10, {540, 900});
    script.Key(b + 20, KeyCode::UpArrow);
    Run(30);
    // No frame runs between these calls and the check, so simulated input is raised inside the
    // call itself.
    handler->TriggerSwipeStart(SwipeDirection::Down);
    handler->TriggerTapInput(TapInput::DoubleTap);
    EXPECT_EQ(log, (std::vector<std::string>{"Up", "Down", "DoubleTap"}));
    // Allowing input again brings back none of the ignored gestures: the cleared log receives only
    // the new swipe.
    handler->setInputAllowed(true);
    log.clear();
    b = Time::frameCount() + 1;
    script.Drag(b, {540, 900}, {0.5f, 0}, 3);
    Run(10);
    EXPECT_EQ(log, (std::vector<std::string>{"Right"}));
}

// This button is not registered with the handler and covers the input surface, so the log holds
// probe entries only, without a swipe or tap from the handler.
TEST_F(InputHandlerTest, TheDragModuleKeepsAPressOnAnotherTargetUntilTheClickThreshold) {
    // A button under a drag handler: the press goes to the button, the drag
    // to its parent. 10 pixels of travel still click; 40 release the press.
    SceneObject* parent = RectTransform::Create("Scroller", canvas->transform());
    auto* prt = RectTransform::Of(parent);
    prt->setAnchorMin({0, 0});
    prt->setAnchorMax({1, 1});
    prt->setSizeDelta({0, 0});
    parent->AddComponent<DragProbe>()->log = &log;
    SceneObject* button = RectTransform::Create("Button", parent->transform());
    RectTransform::Of(button)->setSizeDelta({400, 400});
    button->AddComponent<Image>();
    button->AddComponent<ButtonProbe>()->log = &log;
    canvas->UpdateLayout();
    const Vector2 centre{540, 960};
    struct Case {
        float pixels;
        std::vector<std::string> expected;
    };
    // Two steps each. With 10 pixels the steps reach 5 and 10: past the 1 pixel drag threshold, so
    // both drag, but under 31, so the press survives and clicks. With 40 they reach 20 and 40: the
    // second crosses 31, and the button is released, unclicked, before that drag is delivered.
    const Case cases[] = {
        {10, {"button down", "drag", "drag", "button up", "button click"}},
        {40, {"button down", "drag", "button up", "drag"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixels);
        log.clear();
        const int b = Time::frameCount() + 1;
        // The script takes inches, so the pixels are divided by the dpi it multiplies with.
        script.Drag(b, centre, {c.pixels / InputHandler::DPI_FALLBACK, 0}, 2);
        Run(10);
        EXPECT_EQ(log, c.expected);
    }
}

} // namespace
