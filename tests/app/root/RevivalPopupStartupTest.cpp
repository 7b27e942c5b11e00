// The revive popup through the real composition root, on a clock of 1/64 s
// frames: what it offers, its countdown and focus pause, a key revive that
// lets the run go on and a time-out that ends it in the game over, and the
// resume record it keeps invalid while it is open, and the defeated runner
// it shows through the UI 3D pass.

#include "StartupHarness.h"
#include "app/states/AppGameOverState.h"
#include "app/states/AppMenuState.h"
#include "app/states/AppRunState.h"
#include "crew/FreeReviveBonusEffect.h"
#include "crew/IBonusEffectAdminService.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/KeyParameters.h"
#include "economy/Wallet.h"
#include "engine/animation/Animator.h"
#include "engine/loop/Application.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "liveops/progression/IPlayersJourneyService.h"
#include "persistence/save/ChangeableOnboardingData.h"
#include "persistence/save/DeviceData.h"
#include "persistence/save/ISaveGame.h"
#include "rendering/CharacterUIAnimation.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/InRunStateNormal.h"
#include "run/character/CollisionType.h"
#include "run/level/GameData.h"
#include "run/level/Level.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/IUISystem.h"
#include "ui/presentation/UI3DCamera.h"
#include "ui/presentation/UI3DImage.h"
#include "ui/run/RevivalPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using UI::Run::RevivalPopup;

// A power of two, so a sum of frames is exact in floating point: 256 frames make 4 s with no
// rounding error. The countdown test counts single frames and depends on this.
constexpr double Frame = 1.0 / 64.0;

// A missing button counts as not shown. The check is on the hierarchy, so a button under an
// inactive parent is not shown either, even if it is active itself.
bool Shown(const Engine::Button* button) {
    return button && button->sceneObject() && button->sceneObject()->activeInHierarchy();
}

// The tests call StartReturningPlayer first, then StartRun, then Die. The helpers that use ASSERT
// return void, and a failed ASSERT leaves just the helper: the calling test goes on unless it
// checks for the failure itself.
class RevivalPopupStartupTest : public ::testing::Test {
protected:
    RevivalPopupStartupTest() : game("revival-popup") {}

    // These accessors look their service up at each call and keep nothing, so they can still be
    // used after a restart of the game.
    static Run::IGameController& Controller() { return *Service::Get<Run::IGameController>(); }
    static Persistence::Save::ISaveGame& Save() { return *Service::Get<Persistence::Save::ISaveGame>(); }
    static Economy::Wallet& Wallet() { return *Service::Get<Economy::Wallet>(); }
    static Economy::CurrencyParameters& Keys() { return *Service::Get<Economy::CurrencyData>()->keyParameters(); }
    static Economy::CurrencyParameters& Coins() { return *Service::Get<Economy::CurrencyData>()->coinParameters(); }
    static UI::Core::IUISystem& Ui() { return *Service::Get<UI::Core::IUISystem>(); }

    template <class State>
    bool In() const {
        auto* machine = game.machine();
        return machine && dynamic_cast<State*>(machine->currentState());
    }
    bool InNormalRun() const { return game.inNormalRun(); }
    bool StepUntil(const std::function<bool()>& done, int limit) { return game.StepUntil(done, limit); }
    // Brings the wallet to exactly this many keys by earning or spending the difference: from 0 to
    // 8 earns 8, from 5 to 0 spends 5, and an equal amount does nothing.
    void SetKeys(int amount) {
        const int now = Wallet().GetCurrencyAmount(Keys());
        if (amount > now) Wallet().Earn("Test", {Economy::CurrencyItem(&Keys(), amount - now)});
        if (amount < now) {
            const Economy::CurrencyItem spend(&Keys(), now - amount);
            ASSERT_TRUE(Wallet().TrySpend("Test", "Test", std::span<const Economy::CurrencyItem>(&spend, 1)));
        }
    }

    // A returning player for whom revives are offered (a run played, the
    // journey at its first reward), in the menu; reviveTime D seconds.
    void StartReturningPlayer(float reviveTime) {
        ASSERT_TRUE(game.PrepareReturningPlayer());
        // The clock advances 1/64 s per frame whatever the real time, so step limits convert
        // directly to game time: 2400 steps are 37.5 s.
        game.Start(std::make_unique<Engine::HeadlessClock>(Frame));
        ASSERT_GT(game.StepUntilMenu(2400), 0);
        // This run is started and ended just to be on the player's record; the wait for the menu
        // has to follow, as the next run is started from there.
        ASSERT_TRUE(Controller().TryStartNewRun(Run::RunIntro::Skip, false));
        ASSERT_TRUE(StepUntil([&] { return InNormalRun(); }, 2400));
        Controller().EndRun();
        ASSERT_TRUE(StepUntil([&] { return In<App::States::AppMenuState>(); }, 4800));
        Service::Get<LiveOps::Progression::IPlayersJourneyService>()->AccumulateScore(100);
        // Written into the running game's own data before the test's run starts, so the popup's
        // countdown lasts this long.
        Service::Get<Run::Level::GameData>()->_reviveTime = reviveTime;
        game.Step(60);
        popup = Service::Get<RevivalPopup>();
    }
    void StartRun() {
        ASSERT_TRUE(Controller().TryStartNewRun(Run::RunIntro::Skip, false));
        ASSERT_TRUE(StepUntil([&] { return InNormalRun(); }, 2400));
        game.Step(60);
    }
    // Kills the runner; true once the popup has been shown (its countdown runs).
    bool Die() {
        auto* level = dynamic_cast<Run::Level::Level*>(Controller().currentRun()->level());
        level->runner().Kill(Run::Character::CollisionType::StraightLow);
        // Open alone is not enough: the popup must also be the current one and its timer must have
        // moved. On return at least one frame of the countdown has therefore passed, and callers
        // must not expect a time of 0.
        return StepUntil(
            [&] { return popup->isOpen() && Ui().currentPopup() == popup.get() && popup->timerTime() > 0; }, 2400);
    }

    StartupHarness game;
    // Empty until StartReturningPlayer has run, because the service exists only in a started game.
    // It is not fetched again after a restart.
    std::shared_ptr<RevivalPopup> popup;
};

// Follows one run through two deaths. The keys go from 5 to 0 with the first revive, are raised to
// 8 for the second offer, and stay at 8 when that offer times out.
TEST_F(RevivalPopupStartupTest, KeysReviveTheRunOnceAndATimeOutEndsTheNextOfferInTheGameOver) {
    StartReturningPlayer(4.0f);
    StartRun();
    // Exactly the first price: the revive empties the wallet, so the second offer opens with a
    // price that cannot be paid.
    SetKeys(5);
    // Held across the revive, which continues the same run; the counters and the key price below
    // therefore build on each other.
    Run::IRunData* data = Controller().runData();
    ASSERT_TRUE(Die());

    // The first showing that asks for keys: no ad, the key button glowing.
    EXPECT_FALSE(Shown(popup->_reviveForFreeButton));
    EXPECT_TRUE(Shown(popup->_reviveWithKeysButton));
    EXPECT_FALSE(Shown(popup->_reviveWithAdButton));
    EXPECT_FALSE(popup->reviveWithAdOption());
    EXPECT_EQ(popup->_keyCostLabel->text(), "5");
    EXPECT_EQ(popup->_keyCostLabel->color(), popup->_normalCurrencyColor->value());
    EXPECT_EQ(popup->_titleLabel->text(), "Keep running?");
    EXPECT_FALSE(Save().device().resumeRunData.saveIsValid) << "invalid while the revive is pending";

    popup->_reviveWithKeysButton->Click();
    // Read with no step in between: the keys are spent and the revive counted within the click
    // itself.
    EXPECT_EQ(Wallet().GetCurrencyAmount(Keys()), 0) << "spent once";
    EXPECT_EQ(data->keyRevivesUsed().value(), 1) << "counted at the close request";
    popup->_reviveWithKeysButton->Click();
    popup->ReviveForAdPressed();
    EXPECT_EQ(data->keyRevivesUsed().value(), 1) << "a revive under way takes no further press";
    ASSERT_TRUE(StepUntil([&] { return InNormalRun(); }, 600)) << "the run goes on";
    EXPECT_FALSE(popup->isOpen());
    EXPECT_TRUE(Save().device().resumeRunData.saveIsValid);
    EXPECT_EQ(data->reviveKeyCost(), 8);
    EXPECT_EQ(popup->GetResultString(), "Keys");

    // The second death: 8 keys asked, the ad offered now, the price red
    // until the wallet can pay it.
    game.Step(60);
    ASSERT_TRUE(Die());
    EXPECT_EQ(popup->_keyCostLabel->text(), "8");
    EXPECT_TRUE(Shown(popup->_reviveWithAdButton));
    EXPECT_EQ(popup->_keyCostLabel->color(), popup->_notEnoughCurrencyColor->value());
    // The price label has to follow the wallet while the popup is open, so one step after the keys
    // arrive its colour is back to normal.
    SetKeys(8);
    game.Step();
    EXPECT_EQ(popup->_keyCostLabel->color(), popup->_normalCurrencyColor->value());

    // Taken while the offer is still open, because the game over pays the run's coins into the
    // wallet: a balance of 100 with 30 coins in the run must end at 130.
    const int balance = Wallet().GetCurrencyAmount(Coins());
    int coinsEarned = 0;
    for (const auto& [kind, amount] : data->currencyAmount())
        if (kind == &Coins()) coinsEarned += amount;
    // The 4 s countdown takes 256 steps, so 600 leave ample room for the popup to close.
    ASSERT_TRUE(StepUntil([&] { return !popup->isOpen(); }, 600)) << "timed out";
    EXPECT_EQ(popup->GetResultString(), "Closed");
    // The wallet holds the full price of 8 here, so an unchanged balance shows that the press was
    // ignored and did not merely fail for lack of keys.
    popup->ReviveForKeysPressed();
    popup->ReviveForFreePressed();
    EXPECT_EQ(Wallet().GetCurrencyAmount(Keys()), 8) << "presses after the time-out spend nothing";
    EXPECT_EQ(data->keyRevivesUsed().value(), 1);
    EXPECT_FALSE(popup->_reviveWithKeysButton->interactable());
    ASSERT_TRUE(StepUntil([&] { return In<App::States::AppMenuState>(); }, 2400)) << "game over, then the menu";
    EXPECT_EQ(Wallet().GetCurrencyAmount(Coins()), balance + coinsEarned);
    EXPECT_FALSE(Ui().IsPopupActive()) << "the popup went with the screen change";
}

// The defeated runner: the selected character's UI model in the popup's UI
// 3D image, drawn by the UI 3D camera as its own pass over the canvases,
// playing its defeated idle from the next frame; gone when the offer ends.
TEST_F(RevivalPopupStartupTest, ARealDeathShowsTheDefeatedRunnerDrawnByTheUI3DPass) {
    StartReturningPlayer(4.0f);
    Engine::NullRenderBackend backend;
    // The pipeline draws the running game's loop into the null backend, which keeps the last
    // frame's list for inspection. The backend is declared first so that it outlives the pipeline
    // that points to it.
    Engine::RenderPipeline pipeline(game.runtime->loop(), &backend);
    StartRun();
    ASSERT_TRUE(Die());
    // 30 frames are about 0.47 s, well inside the 4 s offer, so the popup is still open for the
    // checks below.
    game.Step(30);

    auto* image = dynamic_cast<UI::Presentation::UI3DImage*>(popup->_renderDestination);
    ASSERT_NE(image, nullptr) << "the template's render destination";
    EXPECT_EQ(image->addedCount(), 1);
    auto* runner = dynamic_cast<Rendering::CharacterUIAnimation*>(popup->currentCharacterAnimation());
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->sceneObject()->name(), "RunnerUIModel(Clone)");
    EXPECT_EQ(runner->_characterUIAnimator->GetCurrentAnimatorStateInfo(0).name,
              Rendering::CharacterUIAnimation::DefeatedIdleStateName);
    EXPECT_EQ(runner->sceneObject()->layer(), UI::Presentation::RenderedImage::NoRenderLayer) << "between its renders";

    auto ui3D = Service::Get<UI::Presentation::UI3DCamera>();
    // A reference into the backend's last list: nothing may step the game between here and the
    // last use of the pass, since a new frame can replace the list.
    const auto& passes = backend.lastList().cameras;
    // Both the camera and the place must match; a pass of the same camera drawn elsewhere in the
    // frame would not do.
    const auto pass = std::find_if(passes.begin(), passes.end(), [&](const Engine::CameraPass& c) {
        return c.cameraId == ui3D->camera()->instanceId() && c.place == Engine::PassPlace::OverOverlay;
    });
    ASSERT_NE(pass, passes.end()) << "drawn in the UI camera's frame, over its canvases";
    EXPECT_EQ(pass->drawCount, 4) << "the runner's body, head and two arms";

    // Taken while the model is still alive. The handle turns false once the object is destroyed,
    // whereas the raw runner pointer must not be touched after the menu is reached.
    Engine::Handle<Engine::SceneObject> model(runner->sceneObject());
    ASSERT_TRUE(StepUntil([&] { return In<App::States::AppMenuState>(); }, 2400)) << "timed out: game over, menu";
    EXPECT_FALSE(image->hasObjects());
    EXPECT_FALSE(static_cast<bool>(model)) << "the runner went with the popup";
    EXPECT_EQ(popup->currentCharacterAnimation(), nullptr);
}

TEST_F(RevivalPopupStartupTest, TheCountdownFillsOnGameTimeShakesFromHalfTimeAndEndsTheStepAfterItsDuration) {
    StartReturningPlayer(4.0f);
    StartRun();
    ASSERT_TRUE(Die());
    // Frames of 1/64 s over 4 s: after n steps the fill is 1 - n/256.
    bool reachedEnd = false;
    // The countdown needs 256 frames; the limit of 400 stops the loop if the popup never closes.
    for (int frame = 0; frame < 400 && popup->isOpen(); ++frame) {
        const float t = popup->timerTime();
        // Recovers the frame number from the timer, the 0.5 rounding to the nearest: 2.0 s gives
        // 128, for which the fill must be 1 - 128/256 = 0.5.
        const int n = static_cast<int>(t * 64.0f + 0.5f);
        SCOPED_TRACE(n);
        EXPECT_FLOAT_EQ(popup->_revivalTimerImage->fillAmount(), 1.0f - static_cast<float>(n) / 256.0f);
        // The lightning and the shake both switch on at frame 128, the 2 s mark, and stay on to
        // the end; one frame earlier both must still be off.
        const bool half = n >= 128;
        EXPECT_EQ(popup->_revivalTimerLightning->activeSelf(), half);
        EXPECT_EQ(popup->_revivalTimershake->enabled(), half);
        // Frame 256 is the full 4 s with an empty fill. The popup must be seen open in it exactly
        // once and close with the step after.
        if (n == 256) {
            EXPECT_FALSE(reachedEnd) << "one step at the full duration, still open";
            reachedEnd = true;
        }
        game.Step();
    }
    EXPECT_TRUE(reachedEnd);
    EXPECT_FALSE(popup->isOpen());
    // The closing step does not push the timer past its duration: it stays at 4.0 and does not
    // reach 257/64, about 4.016.
    EXPECT_FLOAT_EQ(popup->timerTime(), 4.0f);
}

// When the popup is covered, a timer past the halfway point is set back to it, and an earlier one
// stays where it is. Covered at 2.8 s of 4, 1.2 s would be left, so it goes back to 2.0; covered
// at 1.2 s, 2.8 s are left and nothing changes.
TEST_F(RevivalPopupStartupTest, APopupOverTheOfferPausesItWithAtLeastHalfTheTimeLeft) {
    struct Case {
        const char* name;
        float coveredAt;
        bool cutBack;
    } cases[] = {
        {"at 70 %", 2.8f, true},
        {"at 30 %", 1.2f, false},
    };
    // Started once for both cases; each case plays its own run and must end in the menu, where the
    // next one begins.
    StartReturningPlayer(4.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun();
        SetKeys(0);
        ASSERT_TRUE(Die());
        // Stops at the first frame at or past the mark: 2.8 s is reached at frame 180 (2.8125 s)
        // and 1.2 s at frame 77 (about 1.203 s).
        ASSERT_TRUE(StepUntil([&] { return popup->timerTime() >= c.coveredAt - 1e-4f; }, 600));
        // Keys it cannot pay open the shop over it.
        popup->ReviveForKeysPressed();
        const float covered = popup->timerTime();
        ASSERT_TRUE(StepUntil([&] { return popup->timerPaused(); }, 60));
        // The shop is on top a frame or so after the press.
        const float atPause = popup->timerTime();
        // The countdown may run on for up to two frames between the press and the pause, hence the
        // tolerance of 2/64 s. The cut-back time is exact, as it does not depend on when the pause
        // came.
        if (c.cutBack) EXPECT_FLOAT_EQ(atPause, 2.0f);
        else EXPECT_NEAR(atPause, covered, 2.0f / 64.0f);
        EXPECT_LT(atPause, 2.0f + 1e-4f);
        game.Step(30);
        // Running on, the timer would have gained about 0.47 s in these 30 frames.
        EXPECT_FLOAT_EQ(popup->timerTime(), atPause) << "paused while covered";
        Ui().CloseCurrentPopup();
        ASSERT_TRUE(StepUntil([&] { return !popup->timerPaused(); }, 120));
        game.Step(10);
        EXPECT_GT(popup->timerTime(), atPause) << "running again";
        EXPECT_TRUE(popup->isOpen());
        // The offer is left to run out, which ends the run and brings the game back to the menu
        // for the next case.
        ASSERT_TRUE(StepUntil([&] { return In<App::States::AppMenuState>(); }, 4800));
        game.Step(30);
    }
}

TEST_F(RevivalPopupStartupTest, AFreeReviveFromBonusEffectsIsOfferedAloneAndLeavesTheKeyOfferUnseen) {
    StartReturningPlayer(4.0f);
    Crew::FreeReviveBonusEffect oneFree{1, "Test"};
    // Activated before the run starts, and good for one revive: the first death uses it up, so the
    // second one has to ask for keys.
    Service::Get<Crew::IBonusEffectAdminService>()->ActivateEffect(oneFree);
    StartRun();
    Run::IRunData* data = Controller().runData();
    const int keys = Wallet().GetCurrencyAmount(Keys());
    ASSERT_TRUE(Die());
    EXPECT_TRUE(Shown(popup->_reviveForFreeButton));
    EXPECT_FALSE(Shown(popup->_reviveWithKeysButton));
    EXPECT_FALSE(Shown(popup->_reviveWithAdButton));
    // The onboarding flag belongs to the key offer. A free offer leaves it unset, so the later key
    // offer still counts as the first and shows no ad; that showing sets the flag.
    EXPECT_FALSE(Save().onboarding().GetOnboardingCompleted(popup->_onboardingSaveKey));
    popup->_reviveForFreeButton->Click();
    ASSERT_TRUE(StepUntil([&] { return InNormalRun(); }, 600));
    EXPECT_EQ(data->freeRevivesUsed().value(), 1);
    EXPECT_EQ(data->reviveKeyCost(), 5) << "a free revive leaves the key price";
    // The starting balance is not set by this test, so it is compared with the value read before
    // the death.
    EXPECT_EQ(Wallet().GetCurrencyAmount(Keys()), keys);

    // The second death of the run asks for keys.
    game.Step(60);
    ASSERT_TRUE(Die());
    EXPECT_FALSE(Shown(popup->_reviveForFreeButton));
    EXPECT_TRUE(Shown(popup->_reviveWithKeysButton));
    EXPECT_FALSE(Shown(popup->_reviveWithAdButton)) << "the first key offer shows no ad";
    EXPECT_TRUE(Save().onboarding().GetOnboardingCompleted(popup->_onboardingSaveKey));
}

// The record on disk is written while the offer is open and must be invalid, so the restart ends
// in the menu and the dead run is not brought back.
TEST_F(RevivalPopupStartupTest, AKilledProcessDuringTheOfferDoesNotResumeTheDeadRun) {
    StartReturningPlayer(8.0f);
    StartRun();
    ASSERT_TRUE(Die());
    // The platform pauses the game: the files are written with the offer open.
    Engine::FrameLoop::active()->PostPause(true);
    // One step after each post lets the loop handle the pause before the resume is posted.
    game.Step();
    Engine::FrameLoop::active()->PostPause(false);
    game.Step();
    EXPECT_FALSE(Save().device().resumeRunData.saveIsValid);
    // From here on the popup member still holds the object of the first start, so the checks below
    // go through the accessors alone.
    game.Restart();
    ASSERT_GT(game.StepUntilMenu(2400), 0);
    // Stepping on after the menu is reached gives a wrongly resumed run time to leave the menu
    // state and be noticed.
    game.Step(120);
    EXPECT_TRUE(In<App::States::AppMenuState>()) << "no run resumed";
    EXPECT_FALSE(Save().device().resumeRunData.DoesSaveExists());
}

} // namespace
} // namespace Vellgate::Tests
