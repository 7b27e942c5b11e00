// The energy play button: its colours follow whether a run can be started,
// coming back to clickable it bounces first and takes the enough-energy
// colours from the bounce's callback; the energy icon toggles the layout's
// left padding only when its state changes. The tap-to-play hand starts
// after its first delay, or after the idle delay once a run was played
// since start-up, and is not restarted while it runs.

#include "../core/UIFixture.h"
#include "StatusBarFixture.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "ui/core/ButtonColors.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/core/tweens/OverlayUIBounceAndFlashTween.h"
#include "ui/core/tweens/UIScaleTween.h"
#include "ui/menu/EnergyPlayButtonController.h"
#include "ui/menu/TapToPlayHand.h"

#include <gtest/gtest.h>

using namespace Vellgate;
using namespace Vellgate::UI;
using Menu::EnergyPlayButtonController;
using Menu::Testing::FakeEnergy;

namespace {

class EnergyPlayButtonTest : public UI::Core::Testing::UIFixture {
protected:
    EnergyPlayButtonTest() {
        // The controller reads the energy through the first factory and learns of changes through
        // the second. SetEnergy therefore needs both: the new amount and the event.
        EnergyPlayButtonController::InitializeType(
            [this] { return energy; },
            [this](std::function<void()> handler) { return walletChanged.view().Subscribe(std::move(handler)); });
        Engine::SceneObject* object = Engine::RectTransform::Create("PlayButton");
        effect = object->AddComponent<UI::Core::ButtonEffect>();
        Engine::SceneObject* row = Engine::RectTransform::Create("Row", object->transform());
        layout = row->AddComponent<UI::Core::HorizontalLayout>();
        // The designed padding, set before Init. Showing the icon again must bring back exactly
        // this value.
        layout->_padding.left = 40;
        icon = Engine::RectTransform::Create("EnergyIcon", row->transform());
        Engine::SceneObject* labelObject = Engine::RectTransform::Create("Label", row->transform());
        button = object->AddComponent<EnergyPlayButtonController>();
        button->_buttonEffect = effect;
        button->_enoughEnergyButtonColors = &enough;
        button->_notEnoughEnergyButtonColors = &notEnough;
        button->_energyIconContainer = icon;
        button->_buttonLayout = layout;
        button->_playLabel = labelObject->AddComponent<Engine::Label>();
        button->_playLabelKey = Localization::StringIDKey("StartRunButton");
        // The bounce runs from 1 to 1.2 in 0.2 s, and its callback at fraction 0.5 comes after
        // about 0.1 s. That callback switches the colours, so a bounce without it would leave the
        // button in the not-enough colours.
        bounce._useInitialValue = true;
        bounce._initialValue = Engine::Vector3(1.0f);
        bounce._targetValue = Engine::Vector3(1.2f);
        bounce._duration = 0.2f;
        bounce._callbackAtPercentageOfAnimation = {
            {0.5f, UI::Core::Tweens::UITweenCallbackEvent::CallBackEventID::Apex1}};
        bounceAndFlash._bounceTween = &bounce;
        button->_bounceAndFlashFX = &bounceAndFlash;
        strings->texts["StartRunButton"] = "Tap to run";
        // The amount is set before Init, so the button starts out clickable and the first change
        // to 2 causes no bounce.
        energy->amount = 3;
        button->Init(*strings);
    }
    // The registered factories capture this fixture.
    ~EnergyPlayButtonTest() override { EnergyPlayButtonController::ResetTypeForTests(); }

    // Amount first, then the event: handlers read the amount while the event is being published.
    void SetEnergy(int amount) {
        energy->amount = amount;
        walletChanged.Publish();
    }

    std::shared_ptr<FakeEnergy> energy = std::make_shared<FakeEnergy>();
    Engine::Event<> walletChanged;
    // Two separate objects compared by address; their contents don't matter to the tests.
    UI::Core::ButtonColors enough, notEnough;
    UI::Core::Tweens::UIScaleTween bounce;
    UI::Core::Tweens::OverlayUIBounceAndFlashTween bounceAndFlash;
    UI::Core::ButtonEffect* effect = nullptr;
    UI::Core::HorizontalLayout* layout = nullptr;
    Engine::SceneObject* icon = nullptr;
    EnergyPlayButtonController* button = nullptr;
};

TEST_F(EnergyPlayButtonTest, InitSetsTheLabelAndTheWalletDrivesTheColours) {
    EXPECT_EQ(button->_playLabel->text(), "Tap to run");
    EXPECT_EQ(button->rectTransform(), Engine::RectTransform::Of(button->sceneObject()));
    SetEnergy(2);
    EXPECT_EQ(effect->colors(), &enough);
}

// From one energy amount to another: whether the button bounces, the
// colours right after the change and once the bounce has played.
TEST_F(EnergyPlayButtonTest, ComingBackToClickableBouncesOnceThenTakesTheEnoughColours) {
    // For 0 -> 1 the button bounces and still shows notEnough at once; enough arrives with the
    // callback. For 1 -> 0 the colours change immediately without a bounce, and 0 -> 0 or 1 -> 2
    // don't cross the limit, so nothing moves.
    struct Row {
        int from, to;
        bool bounces;
        UI::Core::ButtonColors* atOnce;
    } rows[] = {
        {0, 1, true, &notEnough},
        {1, 2, false, &enough},
        {1, 0, false, &notEnough},
        {0, 0, false, &notEnough},
    };
    for (const Row& row : rows) {
        SetEnergy(row.from);
        // Lets the step to the starting amount settle, so a bounce seen below belongs to the
        // change under test.
        Advance(0.5f);
        SetEnergy(row.to);
        EXPECT_EQ(button->bouncing(), row.bounces) << row.from << " -> " << row.to;
        EXPECT_EQ(effect->colors(), row.atOnce) << row.from << " -> " << row.to;
        // Well past the 0.2 s bounce, so both the callback and the end of the bounce have come.
        Advance(0.5f);
        EXPECT_FALSE(button->bouncing());
        EXPECT_EQ(effect->colors(), row.to > 0 ? &enough : &notEnough) << row.from << " -> " << row.to;
        EXPECT_EQ(button->canClick(), row.to > 0);
    }
}

TEST_F(EnergyPlayButtonTest, WithTheEnergySystemOffTheButtonIsAlwaysClickable) {
    // With the system off the amount no longer counts: even 0 leaves the button clickable and in
    // the enough colours.
    energy->on = false;
    SetEnergy(0);
    EXPECT_TRUE(button->IsCurrentlyClickable());
    EXPECT_EQ(effect->colors(), &enough);
}

TEST_F(EnergyPlayButtonTest, TheEnergyIconChangesTheLayoutOnlyWhenItsStateChanges) {
    button->SetEnergyIconEnabled(false);
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_EQ(layout->padding().left, 0);
    // 7 marks a padding changed from outside. A second hide that wrote again would turn it back to
    // 0.
    UI::Core::LayoutPadding moved = layout->padding();
    moved.left = 7;
    layout->setPadding(moved);
    button->SetEnergyIconEnabled(false);
    EXPECT_EQ(layout->padding().left, 7) << "hidden twice: the second changes nothing";
    button->SetEnergyIconEnabled(true);
    EXPECT_TRUE(icon->activeSelf());
    // The 40 comes from the remembered design, not from the 7 present when the icon is shown
    // again.
    EXPECT_EQ(layout->padding().left, 40) << "the padding as designed";
}

class TapToPlayHandTest : public UI::Core::Testing::UIFixture {
protected:
    static constexpr float Delta = 1.0f / 60.0f;

    TapToPlayHandTest() {
        // Registered before the hand is added, because the component reads the run count as it
        // starts. The lambda reads the field on each call, so a test can change it later.
        Menu::TapToPlayHand::InitializeType([this] { return runs; });
        Engine::SceneObject* object = Engine::RectTransform::Create("TapToPlay");
        hand = object->AddComponent<Menu::TapToPlayHand>(); // counts the runs at start-up
        hand->_tapToPlayImage =
            Engine::RectTransform::Create("Hand", object->transform())->AddComponent<Engine::Image>();
    }
    ~TapToPlayHandTest() override { Menu::TapToPlayHand::ResetTypeForTests(); }

    void Seconds(float seconds) {
        // Rounds to whole frames, then drives the frame loop and the tweens by the same step.
        for (int i = 0; i < static_cast<int>(seconds / Delta + 0.5f); ++i) {
            runtime.RunFrame();
            tweens.Update(Delta, Delta);
        }
    }
    float alpha() const { return hand->_tapToPlayImage->color().a; }

    // Not zero, so that only runs played since start-up can matter: a hand that looked at the
    // total would treat 4 as already played.
    int runs = 4;
    Menu::TapToPlayHand* hand = nullptr;
};

TEST_F(TapToPlayHandTest, FirstEnablingShowsTheHandAfterItsStartDelayAndAnotherEnablingDoesNotRestartIt) {
    hand->Enabled();
    EXPECT_FLOAT_EQ(alpha(), 0.0f) << "white and transparent";
    Seconds(0.9f);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    hand->Enabled();
    // The total is now 1.25 s. Counted from the first enabling, the hand is fully visible at 1.1
    // s; restarted at 0.9 s, it would still be waiting until 1.9 s.
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f) << "faded in after 1 s and 0.1 s, not restarted at 0.9 s";
}

// Enabled again after Disabled: the hint comes after the first delay while
// no run was played since start-up, else after the idle delay.
TEST_F(TapToPlayHandTest, AfterARunSinceStartUpTheHandWaitsTheIdleDelay) {
    // Each pair brackets the appearance: still transparent at the first time, fully faded in at
    // the second. One run since start-up moves the bracket from about 1 s to about 61 s.
    struct Row {
        int runsSinceStartUp;
        float hiddenUntil, shownBy;
    } rows[] = {{0, 0.9f, 1.25f}, {1, 60.9f, 61.25f}};
    for (const Row& row : rows) {
        hand->Enabled();
        // Long enough for the hand to appear once. Disabled then ends that round, so the next
        // Enabled starts a new wait instead of being ignored.
        Seconds(1.5f);
        hand->Disabled();
        // The count is changed before Enabled, which chooses the delay: 4 equals the count at
        // start-up, 5 means one run was played.
        runs = 4 + row.runsSinceStartUp;
        hand->Enabled();
        Seconds(row.hiddenUntil);
        EXPECT_FLOAT_EQ(alpha(), 0.0f) << row.runsSinceStartUp;
        Seconds(row.shownBy - row.hiddenUntil);
        EXPECT_FLOAT_EQ(alpha(), 1.0f) << row.runsSinceStartUp;
        hand->Disabled();
        // Back to the start-up count, so the next row begins from the same state.
        runs = 4;
    }
}

} // namespace
