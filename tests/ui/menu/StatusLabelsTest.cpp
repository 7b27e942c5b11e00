/*
 * Checks what the bar's labels write and how they animate. The coin and energy labels are those of
 * the fixture's big bar: a test changes the wallet or the energy object, refreshes the label or
 * lets an event arrive, and reads the text and colour back. The count-up and the bounce are
 * measured in frames of 1/60 s, since they progress only as frames are run.
 */
#include "StatusBarFixture.h"
#include "engine/vfx/ParticleSystem.h"
#include "ui/menu/StatusLabel.h"
#include "ui/menu/StatusLabelAnimator.h"

namespace Vellgate::UI::Menu::Testing {
namespace {

TEST(StatusLabelFormat, ThousandsSeparatorOnlyAbove9999) {
    // 9999 and 10000 sit on either side of the limit: four digits stay plain, the fifth brings the
    // comma.
    const std::pair<int, const char*> rows[] = {{0, "0"}, {9999, "9999"}, {10000, "10,000"}, {1234567, "1,234,567"}};
    for (const auto& [amount, text] : rows)
        EXPECT_EQ(StatusLabel::GetCurrencyFormatted(amount), text) << amount;
}

TEST_F(StatusBarFixture, CoinLabelShowsTheWalletWithTheCoinIcon) {
    big.coins->_image = big.coins->sceneObject()->AddComponent<Engine::Image>();
    big.coins->_coinsIcon = "UI/Icons/Coins";
    wallet->Set(coinType, 10000);
    big.bar->Refresh();
    EXPECT_EQ(big.coins->label()->text(), "10,000");
    EXPECT_EQ(big.coins->_image->sprite(), "UI/Icons/Coins");
    wallet->Set(coinType, 9999); // the bar follows the wallet's changes
    EXPECT_EQ(big.coins->label()->text(), "9999");
}

TEST_F(StatusBarFixture, EnergyLabelShowsTheStyledMaximumInTheEmptyOrNormalColour) {
    energy->amount = 0;
    // No animated show has run, so the label doesn't follow the energy object and each change
    // needs its own Refresh(). Only the maximum lies inside the style tag.
    big.energy->Refresh();
    EXPECT_EQ(big.energy->label()->text(), "0<style=turquoise>/5</style>");
    EXPECT_EQ(big.energy->label()->color(), empty.value());
    energy->amount = 3;
    big.energy->Refresh();
    EXPECT_EQ(big.energy->label()->text(), "3<style=turquoise>/5</style>");
    EXPECT_EQ(big.energy->label()->color(), normal.value());
}

TEST_F(StatusBarFixture, EnergyOffHidesItsContainerAndLeavesTheText) {
    energy->amount = 2;
    big.energy->Refresh();
    energy->on = false;
    // The amount changes too, so that the old text, 2, proves that the label isn't rewritten while
    // energy is off.
    energy->amount = 4;
    big.energy->Refresh();
    EXPECT_FALSE(big.energy->_rootContainer->activeSelf());
    EXPECT_EQ(big.energy->label()->text(), "2<style=turquoise>/5</style>");
}

TEST_F(StatusBarFixture, EnergyFollowsCapacityOnlyBetweenAnAnimatedShowAndHide) {
    manager->SetStatusBarMode(Mode::DefaultWithEnergy, false, false);
    FramesUntilSettled();
    EXPECT_TRUE(big.energy->followsEnergy());
    energy->max = 7;
    // The event alone rewrites the text, without a Refresh(). The amount is still 0, so only the
    // maximum moves.
    energy->RaiseCapacityChanged();
    EXPECT_EQ(big.energy->label()->text(), "0<style=turquoise>/7</style>");
    manager->SetStatusBarMode(Mode::Popup, false, false);
    FramesUntilSettled();
    EXPECT_FALSE(big.energy->followsEnergy());
}

TEST_F(StatusBarFixture, CountUpReachesTheBalanceAfterItsTime) {
    manager->SetStatusBarMode(Mode::Default, true, false);
    Frames(1);
    wallet->Set(coinType, 100);
    // Counts from 40 up to the wallet's balance of 100 in 0.5 s and turns manual mode on, in which
    // wallet changes don't reach the label.
    big.coins->InterpolateToCurrentStatus(40, 0.5f, std::nullopt);
    EXPECT_TRUE(big.coins->manuallyUpdating());
    // The label already holds a number of the count before any frame runs. stoi can read it whole
    // because amounts below 10000 have no comma.
    const int first = std::stoi(big.coins->label()->text());
    EXPECT_GE(first, 40);
    EXPECT_LT(first, 100);
    Frames(15);
    const int half = std::stoi(big.coins->label()->text());
    EXPECT_GT(half, first);
    EXPECT_LT(half, 100);
    Frames(30);
    EXPECT_EQ(big.coins->label()->text(), "100");
    EXPECT_FALSE(big.coins->isInterpolating());
    EXPECT_TRUE(big.coins->manuallyUpdating()) << "manual mode stays on until cleared";
}

// A label whose animator has only its rectangle wired. Icon, flash and particles exist as children
// but aren't attached, since what a test attaches decides whether BounceScale() bounces the icon
// or punches the rectangle.
class LabelAnimatorTest : public StatusBarFixture {
protected:
    LabelAnimatorTest() {
        Engine::SceneObject* object = Engine::RectTransform::Create("Label");
        rect = Engine::RectTransform::Of(object);
        animator = object->AddComponent<StatusLabelAnimator>();
        animator->_rectTransform = rect;
        icon = Engine::RectTransform::Create("Icon", object->transform());
        flashObject = Engine::RectTransform::Create("Flash", object->transform());
        flash = flashObject->AddComponent<Engine::Image>();
        flashObject->SetActive(false);
        particles =
            Engine::RectTransform::Create("Particles", object->transform())->AddComponent<Engine::ParticleSystem>();
        Frames(1);
    }
    // The icon's own scale without its parent's, so a punch of the label's rectangle doesn't show
    // in it.
    float IconScale() const { return icon->transform()->localScale().x; }

    Engine::RectTransform* rect = nullptr;
    StatusLabelAnimator* animator = nullptr;
    Engine::SceneObject* icon = nullptr;
    Engine::SceneObject* flashObject = nullptr;
    Engine::Image* flash = nullptr;
    Engine::ParticleSystem* particles = nullptr;
};

TEST_F(LabelAnimatorTest, BounceGrowsTheIconThenFlashes) {
    animator->_icon = icon;
    animator->_flashSprite = flash;
    animator->_particleSystem = particles;
    animator->BounceScale();
    float grown = 1.0f;
    int frame = 0;
    // frame runs on through the three loops as one clock: 6 frames up, 6 down and then the flash,
    // 18 frames or 0.3 s together.
    for (; frame < 6; ++frame) { // the 0.1 s up
        Frames(1);
        grown = std::max(grown, IconScale());
    }
    EXPECT_NEAR(grown, 1.3f, 0.01f) << "up by 0.3";
    for (; frame < 12; ++frame)
        Frames(1); // the 0.1 s down
    // Both start outside the range of an alpha, so the checks on them fail if the flash is never
    // seen active.
    float firstAlpha = -1.0f;
    float lastAlpha = 2.0f;
    for (; frame < 30 && animator->isAnimating(); ++frame) {
        if (flashObject->activeSelf()) {
            if (firstAlpha < 0.0f) firstAlpha = flash->color().a;
            lastAlpha = flash->color().a;
            EXPECT_FLOAT_EQ(IconScale(), 1.0f) << "the icon is back before the flash";
        }
        Frames(1);
    }
    EXPECT_FALSE(animator->isAnimating());
    EXPECT_NEAR(firstAlpha, 1.0f, 0.01f) << "the flash starts opaque";
    // The last sample is taken a frame before the flash ends, so it lies above the end value: an
    // even fall of 0.7 over 6 frames would leave about 0.42.
    EXPECT_GE(lastAlpha, 0.3f);
    EXPECT_LT(lastAlpha, 0.5f) << "and falls toward 0.3";
    EXPECT_FALSE(flashObject->activeSelf());
    EXPECT_LE(frame, 20) << "0.3 s in all";
}

TEST_F(LabelAnimatorTest, WithoutIconOrParticlesTheRectangleIsPunched) {
    animator->_icon = icon; // no particle system: the punch
    animator->BounceScale();
    float largest = 1.0f;
    int frames = 0;
    // About 12 frames are expected; the cap of 60 only ends a punch that doesn't stop.
    while (animator->isAnimating() && frames < 60) {
        Frames(1);
        ++frames;
        largest = std::max(largest, rect->localScale().x);
    }
    EXPECT_GT(largest, 1.02f);
    EXPECT_LE(largest, 1.1f + 1e-4f);
    EXPECT_NEAR(frames * Delta, 0.2f, 2.0f * Delta);
    EXPECT_FLOAT_EQ(rect->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(IconScale(), 1.0f) << "the icon is left alone";
}

} // namespace
} // namespace Vellgate::UI::Menu::Testing
