/*
 * Drives the status bar manager through its modes and checks which bar is current, which of its
 * elements are active and where it stands. SetStatusBarMode takes the mode, then whether the
 * switch is instant, then whether it's forced when the mode is already current. An instant switch
 * needs one more frame to finish, while an animated one runs until the fixture's frames have
 * settled it. A bar stands at y 0 when shown and at animateOutPosition() when hidden. The later
 * tests cover heights, currency labels and button reports.
 */
#include "StatusBarFixture.h"

#include <cmath>
#include <sstream>

namespace Vellgate::UI::Menu::Testing {
namespace {

// The active elements of a bar in the mode table's column order.
std::string ActiveElements(const StatusBar& bar) {
    // The order here fixes the order of names in the expected strings, so a column moved here must
    // move in the ModeRow texts too. The accessors have to return an object, as the loop reads
    // activeSelf() unchecked.
    const std::pair<const char*, Engine::SceneObject*> columns[] = {{"profile", bar.characterProfileButton()},
                                                                    {"room", bar.hideoutRoomUpgradeButton()},
                                                                    {"roomElement", bar.hideoutRoomElement()},
                                                                    {"multiplier", bar.scoreMultiplier()},
                                                                    {"shop", bar.currencyButton()},
                                                                    {"scoreToken", bar.scoreToken()},
                                                                    {"base", bar.baseCurrencies()},
                                                                    {"energy", bar.energyContainer()},
                                                                    {"talents", bar.talentPointsContainer()}};
    // tellp() is 0 until the first name is written, so spaces go between names only; with no
    // active element the result is an empty string.
    std::ostringstream out;
    for (const auto& [name, object] : columns)
        if (object->activeSelf()) out << (out.tellp() > 0 ? " " : "") << name;
    return out.str();
}

// After a switch to mode, the current bar is the small or the big one, and the names that
// ActiveElements gives for it equal the text in active.
struct ModeRow {
    Mode mode;
    bool smallBar;
    const char* active;
};

class StatusBarModeTable : public StatusBarFixture, public ::testing::WithParamInterface<ModeRow> {};

TEST_P(StatusBarModeTable, AnimatedSwitchLeavesTheTablesElementsOnTheModesBar) {
    const ModeRow row = GetParam();
    // From a mode of the other kind, so that every row is a real switch.
    manager->SetStatusBarMode(row.mode == Mode::Default ? Mode::Popup : Mode::Default, true, false);
    // An instant switch completes its second half on the next frame; without this frame the
    // animated switch would begin on top of a half-done one.
    Frames(1);
    manager->SetStatusBarMode(row.mode, false, false);
    EXPECT_TRUE(manager->isAnimating());
    FramesUntilSettled();
    EXPECT_FALSE(manager->isAnimating());
    EXPECT_EQ(manager->currentStatusBarMode(), row.mode);
    // None is listed with smallBar false, so expected is the big bar there, although that bar ends
    // up inactive.
    const Bar& expected = row.smallBar ? small : big;
    const Bar& other = row.smallBar ? big : small;
    ASSERT_EQ(manager->currentStatusBar(), expected.bar);
    EXPECT_EQ(StatusBarManager::IsSmallBarMode(row.mode), row.smallBar);
    EXPECT_EQ(ActiveElements(*expected.bar), row.active);
    EXPECT_FALSE(other.object()->activeSelf());
    if (row.mode == Mode::None) {
        EXPECT_FALSE(expected.object()->activeSelf()) << "None deactivates the big bar";
        EXPECT_FALSE(manager->isShowing());
    } else {
        EXPECT_TRUE(expected.object()->activeSelf());
        EXPECT_TRUE(expected.bar->isShowing());
        EXPECT_FLOAT_EQ(expected.y(), 0.0f) << "slid in to its shown y";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryMode, StatusBarModeTable,
    ::testing::Values(ModeRow{Mode::None, false, ""}, ModeRow{Mode::Default, false, "profile multiplier shop base"},
                      ModeRow{Mode::HideoutRoom, false, "room roomElement shop base"},
                      ModeRow{Mode::PopupWithoutShopButton, true, "base"},
                      ModeRow{Mode::ScoreToken, false, "profile scoreToken"}, ModeRow{Mode::Popup, true, "shop base"},
                      ModeRow{Mode::DefaultWithEnergy, false, "profile multiplier shop base energy"},
                      ModeRow{Mode::PopupWithEnergy, true, "shop base energy"},
                      ModeRow{Mode::DefaultWithTalentPoints, false, "profile multiplier shop base talents"},
                      ModeRow{Mode::DefaultWithoutShopButton, false, "profile multiplier base"}),
    [](const ::testing::TestParamInfo<ModeRow>& info) {
        // The mode's number makes the test name, because names take only letters, digits and
        // underscores and must differ within the suite; two rows of one mode would clash.
        return "Mode" + std::to_string(static_cast<int>(info.param.mode));
    });

TEST_F(StatusBarFixture, TheCurrentModeAgainChangesNothingUnlessForced) {
    manager->SetStatusBarMode(Mode::Default, false, false);
    FramesUntilSettled();
    manager->SetStatusBarMode(Mode::Default, false, false);
    // Read before any frame passes: an animated switch reports isAnimating() as soon as it's
    // requested, so false means that the call started nothing.
    EXPECT_FALSE(manager->isAnimating());
    Frames(3);
    EXPECT_FLOAT_EQ(big.y(), 0.0f);

    manager->SetStatusBarMode(Mode::Default, false, true);
    EXPECT_TRUE(manager->isAnimating());
    // Six frames are 0.1 s of the 0.4 s slide, so the bar is still on its way out and can't be
    // back at 0.
    Frames(6);
    EXPECT_GT(big.y(), 0.0f) << "forced: the bar slides out to come in again";
    FramesUntilSettled();
    EXPECT_FLOAT_EQ(big.y(), 0.0f);
    EXPECT_EQ(ActiveElements(*big.bar), "profile multiplier shop base");
}

TEST_F(StatusBarFixture, DefaultToPopupSlidesTheBigBarOutThenTheSmallBarIn) {
    manager->SetStatusBarMode(Mode::Default, true, false);
    Frames(1);
    ASSERT_FLOAT_EQ(big.y(), 0.0f);

    manager->SetStatusBarMode(Mode::Popup, false, false);
    const float out = big.bar->animateOutPosition();
    bool bigWentOut = false;
    bool smallCameBeforeBigWasOut = false;
    // The cap of 240 frames, 4 s, ends the loop for a switch that never settles instead of hanging
    // the run.
    for (int frame = 0; frame < 240 && manager->isAnimating(); ++frame) {
        Frames(1);
        // Tested before bigWentOut is updated for this frame, so the small bar may become active
        // at the earliest one frame after the big one was seen at its hidden y.
        if (small.object()->activeSelf() && !bigWentOut) smallCameBeforeBigWasOut = true;
        if (big.y() >= out) bigWentOut = true;
    }
    EXPECT_TRUE(bigWentOut);
    EXPECT_FALSE(smallCameBeforeBigWasOut) << "the small bar waits for the big one's slide out";
    EXPECT_FALSE(big.object()->activeSelf());
    EXPECT_TRUE(small.object()->activeSelf());
    EXPECT_FLOAT_EQ(small.y(), 0.0f);
    EXPECT_EQ(ActiveElements(*small.bar), "shop base");
}

TEST_F(StatusBarFixture, InstantNoneLeavesEveryElementAndTheBarInactiveOnTheNextFrame) {
    manager->SetStatusBarMode(Mode::DefaultWithEnergy, true, false);
    Frames(1);
    ASSERT_EQ(ActiveElements(*big.bar), "profile multiplier shop base energy");

    manager->SetStatusBarMode(Mode::None, true, false);
    EXPECT_TRUE(big.object()->activeSelf()) << "the second half waits a frame";
    EXPECT_EQ(ActiveElements(*big.bar), "profile multiplier shop base energy");
    Frames(1);
    EXPECT_EQ(ActiveElements(*big.bar), "");
    EXPECT_FALSE(big.object()->activeSelf());
    EXPECT_FALSE(small.object()->activeSelf());
    EXPECT_FLOAT_EQ(big.y(), big.bar->animateOutPosition());
    EXPECT_EQ(manager->currentStatusBar(), big.bar) << "None keeps the big bar chosen";
}

TEST_F(StatusBarFixture, HalfTheDistanceTakesHalfTheSlideTime) {
    manager->SetStatusBarMode(Mode::Default, true, false);
    Frames(1);
    ASSERT_FLOAT_EQ(big.bar->animationTime(), 0.4f);
    const float out = big.bar->animateOutPosition();

    // The bar is driven directly here, without the manager. Animate returns a handle that is true
    // only when a slide started, and StopAnimation leaves the bar where it is, half way out.
    ASSERT_TRUE(big.bar->Animate(false));
    Frames(12); // 0.2 s of the 0.4 s slide
    big.bar->StopAnimation();
    EXPECT_NEAR(big.y(), out / 2.0f, 0.5f);

    // Half the distance is left, so the slide should take 0.4 s * 0.5 = 0.2 s, or 12 frames; the
    // check below allows two frames either way.
    Engine::RoutineHandle back = big.bar->Animate(true);
    ASSERT_TRUE(back);
    int frames = 0;
    while (back.IsRunning() && frames < 100) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames * Delta, 0.2f, 2.0f * Delta);
    EXPECT_FLOAT_EQ(big.y(), 0.0f);
    EXPECT_FALSE(big.bar->Animate(true)) << "already shown: no slide";
}

TEST_F(StatusBarFixture, HeightsByMode) {
    // No mode is set first: the height follows from the mode asked about and not from the current
    // one.
    EXPECT_EQ(manager->GetStatusBarHeight(Mode::None), 0.0f);
    EXPECT_EQ(manager->GetStatusBarHeight(Mode::Default), 120.0f);
    EXPECT_EQ(manager->GetStatusBarHeight(Mode::HideoutRoom), 120.0f);
    for (Mode popup : {Mode::PopupWithoutShopButton, Mode::Popup, Mode::PopupWithEnergy})
        EXPECT_EQ(manager->GetStatusBarHeight(popup), 80.0f);
}

TEST_F(StatusBarFixture, InitMakesTheSmallBarCurrentAndBarsStartHiddenAndInactive) {
    // The small bar goes with mode None only until the first switch; SetStatusBarMode(None)
    // chooses the big bar.
    EXPECT_EQ(manager->currentStatusBar(), small.bar);
    EXPECT_EQ(manager->currentStatusBarMode(), Mode::None);
    EXPECT_FALSE(big.object()->activeSelf());
    EXPECT_FALSE(small.object()->activeSelf());
    EXPECT_FLOAT_EQ(big.bar->animateOutPosition(), 96.0f + TopInset) << "hidden y: 96 + the top inset";
}

TEST_F(StatusBarFixture, CurrencyOperationsReachTheCurrentBarsCoinAndKeyLabelsOnly) {
    manager->SetStatusBarMode(Mode::Default, true, false);
    Frames(1);
    char otherTag = 'o';
    Economy::CurrencyParameters* other = CurrencyTag(otherTag);
    // The manager answers with the current bar's own label objects; a currency without a label,
    // and null, give null.
    EXPECT_EQ(manager->GetCurrencyLabel(coinType), big.coins);
    EXPECT_EQ(manager->GetCurrencyLabel(keyType), big.keys);
    EXPECT_EQ(manager->GetCurrencyLabel(other), nullptr);
    EXPECT_EQ(manager->GetCurrencyLabel(nullptr), nullptr);
    EXPECT_EQ(manager->GetLabelTransform(other), nullptr);

    manager->SetManualUpdateMode(true);
    manager->SetCurrencyDisplayAmount(coinType, 12345);
    EXPECT_EQ(big.coins->label()->text(), "12,345");
    manager->SetCurrencyDisplayAmount(other, 7); // nothing
    wallet->Set(coinType, 5);
    EXPECT_EQ(big.coins->label()->text(), "12,345") << "manual mode leaves the wallet alone";
    // Leaving manual mode brings the label to the wallet's amount at once, so the 5 set meanwhile
    // appears without another wallet change.
    manager->SetManualUpdateMode(false);
    EXPECT_EQ(big.coins->label()->text(), "5");
}

TEST_F(StatusBarFixture, ButtonsReportOnlyWhileTheBarShowsAndTakesInput) {
    big.bar->OnRoomUpgradeButtonPressed(); // hidden
    EXPECT_TRUE(analytics->buttons.empty());
    manager->SetStatusBarMode(Mode::Default, false, false);
    FramesUntilSettled();
    // The bar is fully shown by now, so the next press is stopped by this switch alone; the first
    // one was stopped by the hidden bar.
    manager->ToggleAllowStatusBarInteraction(false);
    big.bar->OnRoomUpgradeButtonPressed();
    EXPECT_TRUE(analytics->buttons.empty());
    manager->ToggleAllowStatusBarInteraction(true);
    // Not on a room screen: reported, and nothing more.
    big.bar->OnRoomUpgradeButtonPressed();
    EXPECT_EQ(analytics->buttons, (std::vector<std::string>{"Room Upgrade Button"}));
}

} // namespace
} // namespace Vellgate::UI::Menu::Testing
