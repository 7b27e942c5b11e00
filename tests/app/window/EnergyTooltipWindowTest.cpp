// The energy tooltip as a player opens it from the status bar over the
// not-enough-energy popup (play pressed without energy), drawn by the GL
// back end on the offscreen window: a click on the energy opens it with the
// out-of-energy text and the time to the next energy; the next click on the
// energy closes it, and the button's own toggle on that click is ignored
// while it hides.
// Checked against a committed reference picture, with a headless read of
// the text.
#include "../root/DrawnLabels.h"
#include "MenuPageWindow.h"
#include "SdlEvents.h"
#include "SourceTree.h"
#include "economy/IEnergyService.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/ToolTipSpeechBubble.h"
#include "ui/menu/challenges/BuyEnergyOrChallengeAttemptPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Vellgate::App::Root::Service;
using Vellgate::Tests::ViewsFlow;
using Vellgate::Tests::WithMenuInWindow;

constexpr int TooltipWindowWidth = 270;
constexpr int TooltipWindowHeight = 480;

TEST(EnergyTooltipWindowTest, AClickOnTheEnergyOpensItsTooltipAndTheNextClickClosesIt) {
    WithMenuInWindow(
        "energy-tooltip-window", TooltipWindowWidth, TooltipWindowHeight,
        [](ViewsFlow& flow, Engine::GameWindow& window) {
            auto energy = Service::Get<Vellgate::Economy::IEnergyService>();
            while (energy->TryConsumeEnergy()) {
            }
            auto& main = dynamic_cast<Vellgate::UI::Core::IUISystemInternal&>(flow.Ui()).mainScreen();
            EXPECT_FALSE(main.StartNewRun(false)) << "no run without energy";
            auto popup = Service::Get<Vellgate::UI::Menu::Challenges::BuyEnergyOrChallengeAttemptPopup>();
            ASSERT_TRUE(flow.StepUntil(
                [&] { return flow.Ui().currentPopup() == popup.get() && flow.SettledWithItsBar(popup.get()); }, 120));

            std::vector<Vellgate::UI::Menu::ToolTipSpeechBubble*> bubbles;
            Engine::SceneObject::FindObjectsOfType(bubbles, true);
            Vellgate::UI::Menu::ToolTipSpeechBubble* tooltip = nullptr;
            for (auto* bubble : bubbles)
                if (bubble->sceneObject()->name() == "EnergyTooltip") tooltip = bubble;
            ASSERT_NE(tooltip, nullptr);
            Engine::SceneObject* object = tooltip->sceneObject();
            std::string chain;
            for (Engine::Transform* t = object->transform(); t; t = t->parent())
                chain += t->sceneObject()->name() + (t->sceneObject()->activeSelf() ? "+ " : "- ");
            ASSERT_TRUE(object->activeInHierarchy()) << "the popup's status bar shows the energy: " << chain;
            EXPECT_FALSE(tooltip->tooltipActive());
            EXPECT_EQ(object->transform()->localScale().x, 0.0f) << "closed at creation";

            // The energy's centre in window pixels (logical points run up from the bottom).
            const auto corners =
                Engine::RectTransform::Of(object->transform()->parent()->sceneObject())->GetWorldCorners();
            const int x = static_cast<int>((corners[0].x + corners[2].x) / 2.0f);
            const int y = TooltipWindowHeight - static_cast<int>((corners[0].y + corners[2].y) / 2.0f);
            auto click = [&] {
                WindowTest::Button(true, x, y);
                flow.Step(1);
                WindowTest::Button(false, x, y);
                flow.Step(1);
            };
            click();
            ASSERT_TRUE(tooltip->tooltipActive()) << "at " << x << ", " << y;
            flow.Step(30);
            const std::string expected = "Out of energy\nNext energy in 9m 59s";
            EXPECT_EQ(tooltip->_label->text(), expected);
            const std::vector<std::string> texts = Vellgate::Tests::DrawnTexts();
            EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end());
            // The tooltip's own rectangle (the read runs up from the bottom, as
            // logical points do); the world behind the popup's blur moves from
            // run to run.
            const std::vector<std::uint8_t> pixels = window.backend().ReadPixels();
            const auto box = Engine::RectTransform::Of(object)->GetWorldCorners();
            const int left = std::max(0, static_cast<int>(box[0].x)), bottom = std::max(0, static_cast<int>(box[0].y));
            const int right = std::min(TooltipWindowWidth, static_cast<int>(box[2].x));
            const int top = std::min(TooltipWindowHeight, static_cast<int>(box[2].y));
            ASSERT_TRUE(right > left && top > bottom);
            Engine::RgbaImage image{right - left, top - bottom, {}};
            for (int row = bottom; row < top; ++row) {
                const auto start = pixels.begin() + static_cast<std::ptrdiff_t>((row * TooltipWindowWidth + left) * 4);
                image.pixels.insert(image.pixels.end(), start, start + static_cast<std::ptrdiff_t>(image.width * 4));
            }
            const auto result = Engine::ScreenshotComparison::Compare(
                image, TestSupport::SourcePath("tests/app/window/reference/energy_tooltip.png"),
                TestSupport::TestOutputFolder(), 2, 0.005);
            EXPECT_TRUE(result.matches) << result.message << " (" << window.renderer() << ")";

            click();
            EXPECT_FALSE(tooltip->tooltipActive()) << "the press closes it and the click's toggle is ignored";
            flow.Step(30);
            EXPECT_FALSE(tooltip->tooltipActive());
            EXPECT_EQ(object->transform()->localScale().x, 0.0f);
        });
}

} // namespace
