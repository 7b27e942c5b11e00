// The main page's infinite-powerup tooltip and sticker over a service whose
// open windows the test sets, on the frame clock: the icons' layout and the
// lowest time, the tooltip hiding itself within a second of the last end,
// and the sticker shown from two windows, hiding when the second-longest
// runs out.

#include "../core/UIFixture.h"
#include "InfinitePowerupWindows.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/menu/InfinitePowerupStickerButton.h"
#include "ui/menu/InfinitePowerupTooltip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vellgate::Tests {
namespace {

using UI::Menu::InfinitePowerupStickerButton;
using UI::Menu::InfinitePowerupTooltip;

class InfinitePowerupStickerTest : public UI::Core::Testing::UIFixture {
protected:
    static constexpr float Delta = 1.0f / 60.0f;

    InfinitePowerupStickerTest() {
        InfinitePowerupTooltip::InitializeType([this] { return windows; });
        InfinitePowerupStickerButton::InitializeType([this] { return windows; });
        Engine::SceneObject* root = Engine::RectTransform::Create("Tooltip");
        tooltip = root->AddComponent<InfinitePowerupTooltip>();
        for (const char* name : {"ShieldPowerup", "CoinMagnetPowerup", "SlowFallPowerup", "SpeedSuitPowerup"})
            tooltip->_powerupIcons.push_back(
                Engine::RectTransform::Of(Engine::RectTransform::Create(name, root->transform())));
        tooltip->_timerLabel = Engine::RectTransform::Create("Timer", root->transform())->AddComponent<Engine::Label>();
        root->SetActive(false);

        Engine::SceneObject* stickerObject = Engine::RectTransform::Create("Sticker");
        sticker = stickerObject->AddComponent<InfinitePowerupStickerButton>();
        sticker->_button = stickerObject->AddComponent<Engine::Button>();
        sticker->Init(ui.get());
        stickerObject->SetActive(false);
    }
    ~InfinitePowerupStickerTest() override {
        InfinitePowerupTooltip::ResetTypeForTests();
        InfinitePowerupStickerButton::ResetTypeForTests();
    }

    // Frames of the given seconds; every open window loses them too.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Delta + 0.5f); ++i) {
            for (auto& [name, left] : windows->ordered)
                left -= Delta;
            runtime.RunFrame();
        }
    }
    // The shown icons by name with their x.
    std::vector<std::pair<std::string, float>> ShownIcons() const {
        std::vector<std::pair<std::string, float>> shown;
        for (Engine::RectTransform* icon : tooltip->_powerupIcons)
            if (icon->sceneObject()->activeSelf())
                shown.emplace_back(icon->sceneObject()->name(), icon->anchoredPosition().x);
        return shown;
    }
    bool TooltipShown() const { return tooltip->sceneObject()->activeSelf(); }
    void FocusSticker() { sticker->SetActive(sticker->shouldButtonBeShown()); }

    std::shared_ptr<InfinitePowerupWindows> windows = std::make_shared<InfinitePowerupWindows>();
    InfinitePowerupTooltip* tooltip = nullptr;
    InfinitePowerupStickerButton* sticker = nullptr;
};

TEST_F(InfinitePowerupStickerTest, OneWindowShowsOneCentredIconAndItsTimeAndNoSticker) {
    windows->ordered = {{"shieldpowerup", 2 * 3600.0 + 5 * 60.0 + 30.0}};
    tooltip->UpdateVisuals();
    FocusSticker();
    EXPECT_TRUE(TooltipShown());
    EXPECT_EQ(ShownIcons(), (std::vector<std::pair<std::string, float>>{{"ShieldPowerup", 0.0f}}));
    EXPECT_EQ(tooltip->_timerLabel->text(), "2h 5m");
    EXPECT_FALSE(sticker->sceneObject()->activeSelf());
}

// Three windows, one of them without an icon: k counts it, so the two shown
// icons sit where the first two of three would. The timer shows the
// shortest window.
TEST_F(InfinitePowerupStickerTest, IconsAreLaidOutOverEveryOpenWindowAndTheTimerShowsTheShortest) {
    windows->ordered = {{"slowfallpowerup", 3 * 3600.0}, {"dronepowerup", 7200.0}, {"shieldpowerup", 1800.0 + 20.0}};
    tooltip->UpdateVisuals();
    EXPECT_EQ(ShownIcons(),
              (std::vector<std::pair<std::string, float>>{{"ShieldPowerup", -42.5f}, {"SlowFallPowerup", 0.0f}}));
    EXPECT_EQ(tooltip->_timerLabel->text(), "30m");

    windows->ordered.push_back({"coinmagnetpowerup", 60.0});
    tooltip->UpdateVisuals();
    EXPECT_EQ(ShownIcons(),
              (std::vector<std::pair<std::string, float>>{
                  {"ShieldPowerup", -63.75f}, {"CoinMagnetPowerup", -21.25f}, {"SlowFallPowerup", 21.25f}}));
}

TEST_F(InfinitePowerupStickerTest, TheTooltipHidesItselfWithinASecondOfTheLastWindowsEnd) {
    windows->ordered = {{"shieldpowerup", 2.5}};
    tooltip->UpdateVisuals();
    Seconds(2.5f);
    EXPECT_TRUE(TooltipShown()) << "the refresh has not run since";
    Seconds(1.0f);
    EXPECT_FALSE(TooltipShown());

    windows->ordered = {};
    tooltip->sceneObject()->SetActive(true);
    tooltip->UpdateVisuals();
    EXPECT_FALSE(TooltipShown()) << "no window: hidden at once";
}

// Windows of 60 s, 30 s and 10 s: the sticker shows and counts down the
// 30 s, hiding itself when it has run out (only one window left); a later
// focus with two windows shows it again, with its unlock animation to play.
TEST_F(InfinitePowerupStickerTest, TheStickerShowsFromTwoWindowsAndHidesWhenTheSecondLongestEnds) {
    windows->ordered = {{"shieldpowerup", 60.0}, {"coinmagnetpowerup", 30.0}, {"slowfallpowerup", 10.0}};
    FocusSticker();
    ASSERT_TRUE(sticker->sceneObject()->activeSelf());
    EXPECT_EQ(sticker->secondLargestTime(), Engine::TimeSpan::FromSeconds(30.0));
    sticker->hasPlayedUnlockAnimation = true;

    Seconds(29.9f);
    EXPECT_TRUE(sticker->sceneObject()->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(sticker->sceneObject()->activeSelf()) << "hidden without a new focus";
    EXPECT_FALSE(sticker->hasPlayedUnlockAnimation) << "fewer than two windows: the animation plays again";

    windows->ordered = {{"shieldpowerup", 60.0}, {"coinmagnetpowerup", 45.0}};
    FocusSticker();
    EXPECT_TRUE(sticker->sceneObject()->activeSelf());
    EXPECT_EQ(sticker->secondLargestTime(), Engine::TimeSpan::FromSeconds(45.0));
}

} // namespace
} // namespace Vellgate::Tests
