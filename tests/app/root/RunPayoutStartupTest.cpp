// A scripted run on a generated track through the real composition root:
// pickups from the content's pools, touched by the runner's detections,
// reach the wallet exactly once, whichever way the run ends (the pause
// popup's give-up and a kill behind it included); coins still
// in flight when it ends are not counted.

#include "StartupHarness.h"
#include "app/states/AppGameOverState.h"
#include "app/states/AppMenuState.h"
#include "app/states/AppRunState.h"
#include "crew/ShieldCoinCollection.h"
#include "economy/CoinBagParameters.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/TokenParameters.h"
#include "economy/Wallet.h"
#include "engine/loop/FrameLoop.h"
#include "engine/physics/Collider.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "interactables/CoinMagnetPowerup.h"
#include "interactables/CoinPickup.h"
#include "interactables/CoinPickupBag.h"
#include "interactables/CurrencyPickupReaction.h"
#include "interactables/PowerupHandler.h"
#include "interactables/ShieldPowerup.h"
#include "interactables/TokenPickupRed.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/InRunStateNormal.h"
#include "run/RunPayoutLedger.h"
#include "run/character/CoinPickupDetection.h"
#include "run/character/ICharacter.h"
#include "run/character/InteractableObjectDetection.h"
#include "run/character/TokenPickupDetection.h"
#include "run/level/ILevel.h"
#include "ui/core/IUISystem.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/core/MilestoneIngameFeedbackReferences.h"
#include "ui/core/Popup.h"
#include "ui/core/PopupResources.h"
#include "ui/run/GameOverScreen.h"
#include "ui/run/IngamePayoutFeedback.h"
#include "ui/run/IngameScreen.h"
#include "ui/run/LeavePopup.h"
#include "ui/run/MilestoneFeedbackAnimator.h"
#include "ui/run/PausePopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Interactables::CoinPickup;
using Interactables::CoinPickupBag;
using Interactables::ICurrencyPickup;
using Interactables::TokenPickupRed;

class OverTheBannerPopup : public UI::Core::Popup {};

Engine::Collider& ColliderOf(Engine::Component& pickup) {
    return *pickup.sceneObject()->GetComponent<Engine::Collider>();
}

struct ScriptedRun {
    explicit ScriptedRun(const char* name) : game(name) {}

    // Start-up, a run on the generated track in its normal state, and the
    // wallet and the track's own pickups watched. A returning player's run
    // is a normal run (a new player's is the tutorial, never resumed).
    void Start(bool returningPlayer = false) {
        game.Start();
        ASSERT_GT(game.StepUntilMenu(600), 0);
        if (returningPlayer) {
            ASSERT_TRUE(game.FinishPrimaryTutorial());
            ASSERT_GT(game.StepUntilMenu(600), 0);
        }
        Services();
        ASSERT_TRUE(controller->TryStartNewRun(Run::RunIntro::Skip, false));
        ASSERT_TRUE(StepUntil([this] { return InNormalState(); }, 600));
        ASSERT_NE(Runner(), nullptr);
        ASSERT_TRUE(CoinPickup::pool()) << "the loading state made the content's pools";
    }
    void Services() {
        currencies = Service::Get<Economy::CurrencyData>();
        wallet = Service::Get<Economy::Wallet>();
        controller = Service::Get<Run::IGameController>();
        subscriptions.clear();
        subscriptions.push_back(wallet->onCurrencyGained().Subscribe(
            [this](Economy::CurrencyParameters& kind, int amount) { gained.emplace_back(&kind, amount); }));
        subscriptions.push_back(
            wallet->onChanged().Subscribe([this](const std::string& source) { sources.insert(source); }));
        // What the runner takes from the track meanwhile is paid as well.
        subscriptions.push_back(
            Interactables::CurrencyPickupReaction::pickedUpCurrency().Subscribe([this](ICurrencyPickup& p) {
                if (!scripted.count(&p)) track.emplace_back(p.currencyType(), p.value());
            }));
    }
    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int frame = 0; frame < limit && !done(); ++frame)
            game.Step();
        return done();
    }
    bool InNormalState() const {
        auto* machine = game.machine();
        auto* runState = machine ? dynamic_cast<App::States::AppRunState*>(machine->currentState()) : nullptr;
        return runState && dynamic_cast<Run::InRunStateNormal*>(runState->currentInRunState());
    }
    bool InMenu() const { return game.inMenu(); }
    // The process dies and starts again from its files, back into the run
    // its record keeps (loading prepares it a little before); the wallet's
    // and the track's journals go on.
    void RestartIntoTheResumedRun() {
        const auto journal = gained;
        const auto taken = track;
        game.Restart();
        ASSERT_TRUE(StepUntil([this] { return game.machine() != nullptr; }, 600));
        Services();
        gained = journal;
        track = taken;
        ASSERT_TRUE(StepUntil(
            [this] {
                auto* machine = game.machine();
                return machine && dynamic_cast<App::States::AppRunState*>(machine->currentState()) &&
                       controller->currentRun() && controller->currentRun()->resumeRunData();
            },
            900))
            << "the restart goes back into the run";
    }
    UI::Core::IUISystem& Ui() const { return *Service::Get<UI::Core::IUISystem>(); }
    Engine::SceneObject* Runner() const {
        Run::IRun* run = controller->currentRun();
        return run && run->level() && run->level()->character() ? run->level()->character()->transform()->sceneObject()
                                                                : nullptr;
    }
    template <class T>
    T* Detection() const {
        return Runner()->GetComponentInChildren<T>(true);
    }
    // In front of the runner, where its detections reach.
    Engine::Vector3 Ahead() const { return Runner()->transform()->position() + Engine::Vector3(0.0f, 0.0f, 0.5f); }

    // 10 coins (one touched by both the coin and the interactable
    // detection in one step), 2 red tokens and a bag of 20, taken by the
    // runner's detections at once.
    void Collect() {
        Service::Get<Interactables::PowerupHandler>()->EndAllPowerups(); // nothing pulls coins into flight
        auto* coins = Detection<Run::Character::CoinPickupDetection>();
        auto* tokens = Detection<Run::Character::TokenPickupDetection>();
        auto* any = Detection<Run::Character::InteractableObjectDetection>();
        ASSERT_TRUE(coins && tokens && any) << "the runner template carries the three detections";
        for (int i = 0; i < 10; ++i) {
            CoinPickup* coin = CoinPickup::Spawn(nullptr, Ahead(), Engine::QuaternionIdentity);
            scripted.insert(static_cast<ICurrencyPickup*>(coin));
            coins->OnTriggerEnter(ColliderOf(*coin));
            if (i == 3) any->OnTriggerEnter(ColliderOf(*coin));
        }
        for (int i = 0; i < 2; ++i) {
            TokenPickupRed* token = TokenPickupRed::Spawn(nullptr, Ahead(), Engine::QuaternionIdentity);
            scripted.insert(static_cast<ICurrencyPickup*>(token));
            tokens->OnTriggerEnter(ColliderOf(*token));
        }
        CoinPickupBag* bag =
            CoinPickupBag::Spawn(currencies->coinBagParameters(), 20, nullptr, Ahead(), Engine::QuaternionIdentity);
        scripted.insert(static_cast<ICurrencyPickup*>(bag));
        any->OnTriggerEnter(ColliderOf(*bag));
    }

    int Gained(Economy::CurrencyParameters* kind) const {
        int total = 0;
        for (const auto& [k, amount] : gained)
            if (k == kind) total += amount;
        return total;
    }
    int Track(Economy::CurrencyParameters* kind) const {
        int total = 0;
        for (const auto& [k, amount] : track)
            if (k == kind) total += amount;
        return total;
    }

    StartupHarness game;
    std::shared_ptr<Economy::CurrencyData> currencies;
    std::shared_ptr<Economy::Wallet> wallet;
    std::shared_ptr<Run::IGameController> controller;
    std::set<const ICurrencyPickup*> scripted;
    std::vector<std::pair<Economy::CurrencyParameters*, int>> gained;
    std::vector<std::pair<Economy::CurrencyParameters*, int>> track;
    std::set<std::string> sources;
    std::vector<Engine::Subscription> subscriptions;
};

// The platform pauses the game (the save game writes its files), then lets
// it go on.
void PauseAndResumeApplication(ScriptedRun& r) {
    Engine::FrameLoop::active()->PostPause(true);
    r.game.Step();
    Engine::FrameLoop::active()->PostPause(false);
    r.game.Step();
}

// The platform's pause saves, the process dies and the game starts again
// on the same folder; what the wallet and the track paid so far is kept.
void RestartAfterTheProcessDied(ScriptedRun& r) {
    PauseAndResumeApplication(r);
    auto before = r.gained;
    auto track = r.track;
    r.game.Restart();
    ASSERT_TRUE(r.StepUntil([&r] { return r.game.machine() != nullptr; }, 600));
    r.Services();
    r.gained = before;
    r.track = track;
}

// The player presses the HUD's pause button; the pause popup comes up.
bool PauseThroughTheHud(ScriptedRun& r) {
    auto* hud = dynamic_cast<UI::Run::IngameScreen*>(r.Ui().currentScreen());
    if (!hud || !hud->buttonsActive()) return false;
    hud->PauseButtonPressed();
    auto pause = Service::Get<UI::Run::PausePopup>();
    return r.StepUntil([&] { return r.Ui().currentPopup() == pause.get() && pause->showed(); }, 300);
}

TEST(RunPayoutStartup, EachEndingPaysTheRunsCoinsAndTokensExactlyOnce) {
    struct Case {
        const char* name;
        void (*end)(ScriptedRun&);
        const char* source;
        bool resumes = false;
    };
    const std::vector<Case> cases = {
        {"death, then game over", [](ScriptedRun& r) { r.controller->EndRun(); }, "Run"},
        {"pause, then the menu",
         [](ScriptedRun& r) {
             r.controller->PauseRun();
             r.controller->StopRun();
         },
         "RunEndByPause"},
        {"quit, restart, resume and finish",
         [](ScriptedRun& r) {
             // The in-run screen writes the run's record on losing focus,
             // the platform's pause saves it, then the process dies.
             r.controller->SaveResumeRunData();
             PauseAndResumeApplication(r);
             r.RestartIntoTheResumedRun();
             if (HasFatalFailure()) return;
             r.controller->ResumeRun();
             r.game.Step(2);
             r.controller->EndRun();
         },
         "Run", true},
        {"the pause popup's home button, confirmed",
         [](ScriptedRun& r) {
             ASSERT_TRUE(PauseThroughTheHud(r));
             auto pause = Service::Get<UI::Run::PausePopup>();
             pause->HomeButtonClicked();
             auto leave = Service::Get<UI::Run::LeavePopup>();
             ASSERT_TRUE(r.StepUntil([&] { return r.Ui().currentPopup() == leave.get() && leave->showed(); }, 300));
             leave->LeaveClicked();
             ASSERT_TRUE(r.StepUntil([&r] { return r.InMenu(); }, 600)) << "the give-up enters the menu";
             EXPECT_EQ(pause->GetResultString(), "HomeButton->Confirm");
         },
         "RunEndByPause"},
        {"focus lost, killed behind the pause popup, restarted and resumed by its button",
         [](ScriptedRun& r) {
             // The HUD pauses on the lost focus and writes the run's record.
             Engine::FrameLoop::active()->PostFocus(false);
             r.game.Step();
             Engine::FrameLoop::active()->PostFocus(true);
             auto pause = Service::Get<UI::Run::PausePopup>();
             ASSERT_TRUE(r.StepUntil([&] { return r.Ui().currentPopup() == pause.get() && pause->showed(); }, 300));
             RestartAfterTheProcessDied(r);
             if (::testing::Test::HasFatalFailure()) return;
             UI::Run::PausePopup* resumed = nullptr;
             ASSERT_TRUE(r.StepUntil(
                 [&] {
                     if (!r.controller->currentRun() || !r.controller->currentRun()->resumeRunData()) return false;
                     resumed = dynamic_cast<UI::Run::PausePopup*>(r.Ui().currentPopup());
                     return resumed && resumed->showed();
                 },
                 900))
                 << "the restart goes back into the run, paused behind the pause popup";
             resumed->ResumeButtonClicked();
             ASSERT_TRUE(r.StepUntil([&r] { return r.InNormalState(); }, 300)) << "its resume button resumes it";
             r.controller->EndRun();
         },
         "Run", true},
        {"the HUD's bag animation cut short",
         [](ScriptedRun& r) {
             EXPECT_EQ(r.controller->runData()->PayOutPendingCoinBagCoins(7), 7) << "a part of the bag counted up";
             r.controller->EndRun();
         },
         "Run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRun run("exactly-once");
        run.Start(c.resumes);
        if (HasFatalFailure()) return;
        run.Collect();
        if (HasFatalFailure()) return;
        Run::IRunData* data = run.controller->runData();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->pendingCoinBagCoins(), 20) << "no HUD pays the bag: it waits";
        c.end(run);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(run.StepUntil([&run] { return run.InMenu(); }, 1200));
        run.game.Step(60);
        Economy::CurrencyParameters* coins = run.currencies->coinParameters();
        Economy::CurrencyParameters* red = run.currencies->redTokenParameters();
        EXPECT_EQ(run.Gained(coins), 30 + run.Track(coins)) << "ours and the track's, once";
        EXPECT_EQ(run.Gained(red), 2 + run.Track(red));
        EXPECT_EQ(run.Gained(run.currencies->coinBagParameters()), 0) << "the bag pays as coins";
        EXPECT_EQ(run.sources, std::set<std::string>{c.source});
    }
}

// The coin magnet pulls coins in; the run ends before they arrive: their
// flights are dropped and they are not counted.
TEST(RunPayoutStartup, CoinsInFlightWhenTheRunEndsAreNotCounted) {
    ScriptedRun run("in-flight");
    run.Start();
    if (HasFatalFailure()) return;
    auto powerups = Service::Get<Interactables::PowerupHandler>();
    powerups->EndAllPowerups();
    powerups->coinMagnetPowerup()->Start(Interactables::PowerupOrigin::Pickup);
    ASSERT_EQ(powerups->coinMagnetPowerup()->state(), Interactables::Powerup::State::Active);
    auto* detection = run.Detection<Run::Character::CoinPickupDetection>();
    int inFlight = 0;
    for (int i = 0; i < 5; ++i) {
        CoinPickup* coin =
            CoinPickup::Spawn(nullptr, run.Ahead() + Engine::Vector3(0.0f, 0.0f, 6.0f), Engine::QuaternionIdentity);
        run.scripted.insert(static_cast<ICurrencyPickup*>(coin));
        detection->OnTriggerEnter(ColliderOf(*coin));
        if (coin->active()) ++inFlight;
    }
    EXPECT_EQ(inFlight, 5) << "taken by the magnet, still on their way";
    run.controller->EndRun();
    ASSERT_TRUE(run.StepUntil([&run] { return run.InMenu(); }, 1200));
    run.game.Step(60);
    EXPECT_EQ(run.Gained(run.currencies->coinParameters()), run.Track(run.currencies->coinParameters()))
        << "none of the five";
}

// A milestone reward the HUD credits when its banner lands goes through the
// run's ledger, queued on the real payout feedback: paid once, by the
// banner when it got there, else when the run settles at game over (the
// run ended first; a popup opened and closed over the banners, which drops
// the one on screen and the one waiting).
TEST(RunPayoutStartup, HudCreditedRewardsArePaidOnceAtGameOver) {
    enum class Way { BannerPaid, RunEndedFirst, DroppedByAPopup };
    struct Case {
        const char* name;
        Way way;
    };
    const Case cases[] = {{"the banner paid it", Way::BannerPaid},
                          {"the run ended before the banner got there", Way::RunEndedFirst},
                          {"a popup opened and closed before the banners played", Way::DroppedByAPopup}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRun run("ledger");
        run.Start();
        if (HasFatalFailure()) return;
        Run::IRunData* data = run.controller->runData();
        ASSERT_NE(data, nullptr);
        Economy::CurrencyParameters* coins = run.currencies->coinParameters();
        auto& feedback = Service::Get<UI::Core::IUISystem>()->ingameFeedbacks().payoutFeedbackTemplate();
        int paid[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            UI::Run::IngamePayoutFeedback::IngamePayoutFeedbackPayload reward;
            reward.feedbackHeadlineID = "MilestoneIngameFeedbackTitle";
            reward.feedbackText = "25";
            reward.onPayoutLoot = data->payoutLedger().Credit([data, coins, &paid, i] {
                ++paid[i];
                data->AddCurrency(*coins, 25);
            });
            feedback.Enqueue(std::move(reward));
        }
        if (c.way == Way::BannerPaid) {
            ASSERT_TRUE(run.StepUntil([&paid] { return paid[0] == 1 && paid[1] == 1; }, 600))
                << "both banners play in turn and pay";
        }
        if (c.way == Way::DroppedByAPopup) {
            UI::Core::PopupResources popups;
            Engine::SceneObject* templateObject = Engine::RectTransform::Create("OverTheBanner");
            templateObject->AddComponent<Engine::CanvasGroup>();
            popups.SetTemplate("shopPopup", templateObject->AddComponent<OverTheBannerPopup>());
            auto& popup = popups.Get<OverTheBannerPopup>("shopPopup");
            popup.Show();
            run.game.Step(30);
            Service::Get<UI::Core::IUISystem>()->CloseCurrentPopup();
            run.game.Step(120);
            EXPECT_EQ(paid[0] + paid[1], 0) << "the dropped banners paid nothing";
            EXPECT_FALSE(Service::Get<UI::Core::IUISystem>()->IsIngameFeedbackActive()) << "the queue is dropped";
        }
        run.controller->EndRun();
        ASSERT_TRUE(run.StepUntil([&run] { return run.InMenu(); }, 1200));
        run.game.Step(60);
        EXPECT_EQ(paid[0], 1);
        EXPECT_EQ(paid[1], 1);
        EXPECT_EQ(run.Gained(coins), 50 + run.Track(coins)) << "in the wallet once";
        EXPECT_EQ(run.sources, std::set<std::string>{"Run"});
    }
}

// A popup opened over a playing banner pauses it; its close ends the
// banner's turn, and the banner collapses instead of staying frozen where
// the popup caught it. Its reward is left to the run's settling (paid once
// at game over) and the next reward's banner plays and pays as usual.
TEST(RunPayoutStartup, ABannerCutByAPopupsCloseCollapsesAndTheNextOnePlays) {
    ScriptedRun run("banner-cut");
    run.Start(true);
    if (HasFatalFailure()) return;
    Run::IRunData* data = run.controller->runData();
    ASSERT_NE(data, nullptr);
    Economy::CurrencyParameters* coins = run.currencies->coinParameters();
    auto& feedback = run.Ui().ingameFeedbacks().payoutFeedbackTemplate();
    auto hud = Service::Get<UI::Run::IngameScreen>();
    auto* animator = dynamic_cast<UI::Run::MilestoneFeedbackAnimator*>(hud->milestoneFeedbackAnimator());
    ASSERT_NE(animator, nullptr);
    int paid[2] = {0, 0};
    const auto enqueue = [&](int i) {
        UI::Run::IngamePayoutFeedback::IngamePayoutFeedbackPayload reward;
        reward.feedbackHeadlineID = "MilestoneIngameFeedbackTitle";
        reward.feedbackText = "25";
        reward.onPayoutLoot = data->payoutLedger().Credit([data, coins, &paid, i] {
            ++paid[i];
            data->AddCurrency(*coins, 25);
        });
        feedback.Enqueue(std::move(reward));
    };
    enqueue(0);
    auto* banner = feedback.sceneObject()->GetComponent<UI::Core::MilestoneIngameFeedbackReferences>();
    ASSERT_TRUE(banner && banner->scaleGroup);
    ASSERT_TRUE(
        run.StepUntil([&] { return animator->isAnimating() && banner->scaleGroup->sceneObject()->activeSelf(); }, 30))
        << "the banner plays";
    run.game.Step(3);

    UI::Core::PopupResources popups;
    Engine::SceneObject* templateObject = Engine::RectTransform::Create("OverTheBanner");
    templateObject->AddComponent<Engine::CanvasGroup>();
    popups.SetTemplate("shopPopup", templateObject->AddComponent<OverTheBannerPopup>());
    popups.Get<OverTheBannerPopup>("shopPopup").Show();
    run.game.Step(30);
    EXPECT_TRUE(animator->isPaused()) << "the popup holds the banner";
    run.Ui().CloseCurrentPopup();
    run.game.Step();
    EXPECT_FALSE(animator->isAnimating()) << "the cut banner stops playing";
    EXPECT_FALSE(animator->isPaused());
    EXPECT_FALSE(banner->scaleGroup->sceneObject()->activeSelf()) << "collapsed, not frozen on screen";
    EXPECT_EQ(paid[0], 0) << "left to the run's settling";

    enqueue(1);
    ASSERT_TRUE(run.StepUntil([&paid] { return paid[1] == 1; }, 600)) << "the next banner plays and pays";
    EXPECT_EQ(paid[0], 0);
    run.controller->EndRun();
    ASSERT_TRUE(run.StepUntil([&run] { return run.InMenu(); }, 1200));
    EXPECT_EQ(paid[0], 1) << "the cut banner's reward, paid at settlement";
    EXPECT_EQ(paid[1], 1);
}

// A milestone reward credited, its banner not yet landed, and the process
// killed after the run's record was written: the record carries the reward
// (the ledger settles before the record), the resumed run pays it once and
// no banner of the killed process can pay it again. The same when the
// banner had paid it before the record.
TEST(RunPayoutStartup, AKillBetweenTheMilestoneAndTheNextSavePaysTheRewardOnce) {
    for (const bool bannerPaidFirst : {false, true}) {
        SCOPED_TRACE(bannerPaidFirst ? "the banner paid it before the record" : "still on the banner at the record");
        ScriptedRun run("kill-after-milestone");
        run.Start(true);
        if (HasFatalFailure()) return;
        Run::IRunData* data = run.controller->runData();
        ASSERT_NE(data, nullptr);
        Economy::CurrencyParameters* coins = run.currencies->coinParameters();
        // The coin kind of the process now running (a restart loads its own).
        const auto runCoins = [&run] {
            int total = 0;
            for (const auto& [kind, amount] : run.controller->runData()->currencyAmount())
                if (kind == run.currencies->coinParameters()) total += amount;
            return total;
        };
        int paid = 0;
        UI::Run::IngamePayoutFeedback::IngamePayoutFeedbackPayload reward;
        reward.feedbackHeadlineID = "MilestoneIngameFeedbackTitle";
        reward.onPayoutLoot = data->payoutLedger().Credit([data, coins, &paid] {
            ++paid;
            data->AddCurrency(*coins, 25);
        });
        Service::Get<UI::Core::IUISystem>()->ingameFeedbacks().payoutFeedbackTemplate().Enqueue(std::move(reward));
        if (bannerPaidFirst) {
            ASSERT_TRUE(run.StepUntil([&paid] { return paid == 1; }, 300));
        }
        run.controller->SaveResumeRunData();
        EXPECT_EQ(paid, 1) << "counted into the run before its record";
        const int recorded = runCoins();
        ASSERT_GE(recorded, 25);
        PauseAndResumeApplication(run);
        run.RestartIntoTheResumedRun();
        if (HasFatalFailure()) return;
        EXPECT_EQ(runCoins(), recorded) << "the resumed run carries the reward";
        run.controller->ResumeRun();
        run.game.Step(2);
        const int before = runCoins();
        run.controller->EndRun();
        ASSERT_TRUE(run.StepUntil([&run] { return run.InMenu(); }, 1200));
        run.game.Step(60);
        EXPECT_EQ(paid, 1);
        EXPECT_EQ(run.Gained(run.currencies->coinParameters()), before)
            << "the resumed run's coins, the reward among them, once";
    }
}

// The coins a shield collects are the run's: counted in the run when its
// end is told and in its summary, and paid into the wallet once, whether
// the shield still runs at the end or a hit ended it and the HUD's payout
// feedback has not reached its end.
TEST(RunPayoutStartup, AShieldsCoinsAreTheRunsCoinsInItsCountSummaryAndWallet) {
    for (const bool endedByHit : {false, true}) {
        SCOPED_TRACE(endedByHit ? "a hit ended it, its feedback still playing" : "still running at the end");
        ScriptedRun run("shield");
        run.Start();
        if (HasFatalFailure()) return;
        auto powerups = Service::Get<Interactables::PowerupHandler>();
        powerups->EndAllPowerups();
        Interactables::ShieldPowerup* shield = powerups->shieldPowerup();
        shield->Start(Interactables::PowerupOrigin::Pickup);
        ASSERT_NE(shield->coinCollection(), nullptr) << "the endless mode's shield collects";
        ASSERT_TRUE(run.StepUntil(
            [shield] { return shield->coinCollection() && shield->coinCollection()->amount() >= 20; }, 300));
        if (endedByHit) shield->End();
        Economy::CurrencyParameters* coins = run.currencies->coinParameters();
        int counted = -1;
        Engine::Subscription ended = run.controller->runEvents()->runEnded().Subscribe(
            [&counted, coins](Run::IRun& r) { counted = r.runData()->GetEventVariableForCurrency(*coins).value(); });
        run.controller->EndRun();
        ASSERT_TRUE(run.StepUntil([&run] { return run.InMenu(); }, 1200));
        run.game.Step(60);
        const int gained = run.Gained(coins);
        EXPECT_GE(gained, 20 + run.Track(coins)) << "the shield's coins are paid";
        EXPECT_EQ(counted, gained) << "the run counts them when its end is told";
        // A new player's first run is celebrated before its summary shows.
        auto gameOver = App::Root::Service::Get<UI::Run::GameOverScreen>();
        auto celebration = App::Root::Service::Get<Onboarding::CelebrationPopup>();
        ASSERT_TRUE(run.StepUntil(
            [&] {
                if (celebration->isOpen()) celebration->Dismiss();
                return gameOver->lastPayload() != nullptr;
            },
            600));
        EXPECT_EQ(gameOver->_coinLabel->text(), std::to_string(gained)) << "the summary shows what the wallet gained";
    }
}

// The HUD's coin bag widget flies the bag's coin into the coin counter and
// pays the bag into the run when it lands: the run's coins and the HUD's
// count rise then, not at the pickup. A bag whose flight the run's end cuts
// is settled by the run. Either way the wallet gets the bag once.
TEST(RunPayoutStartup, TheHudsCoinBagPaysTheBagIntoTheRunWhenItsCoinLands) {
    for (const bool landsFirst : {true, false}) {
        SCOPED_TRACE(landsFirst ? "landed before the run ended" : "picked up right before the run ended");
        ScriptedRun run("coin-bag-hud");
        run.Start();
        if (HasFatalFailure()) return;
        auto* hud = dynamic_cast<UI::Run::IngameScreen*>(Service::Get<UI::Core::IUISystem>()->currentScreen());
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(hud->_coinBagUI, nullptr) << "the HUD template carries the coin bag widget";
        Run::IRunData* data = run.controller->runData();
        Economy::CurrencyParameters* coins = run.currencies->coinParameters();
        auto runCoins = [data, coins] {
            int total = 0;
            for (const auto& [kind, amount] : data->currencyAmount())
                if (kind == coins) total += amount;
            return total;
        };
        run.Collect();
        if (HasFatalFailure()) return;
        EXPECT_EQ(data->pendingCoinBagCoins(), 20);
        if (landsFirst) {
            const int beforeLanding = runCoins() - run.Track(coins);
            ASSERT_TRUE(run.StepUntil([data] { return data->pendingCoinBagCoins() == 0; }, 600)) << "the coin lands";
            EXPECT_EQ(runCoins() - run.Track(coins) - beforeLanding, 20) << "the bag, paid at the landing";
            run.game.Step(40); // the HUD reads the coins twice a second
            EXPECT_NE(hud->_coinsCollectedLabel->text().find(std::to_string(runCoins())), std::string::npos)
                << hud->_coinsCollectedLabel->text();
        }
        run.controller->EndRun();
        ASSERT_TRUE(run.StepUntil([&run] { return run.InMenu(); }, 1200));
        run.game.Step(60);
        EXPECT_EQ(run.Gained(coins), 30 + run.Track(coins)) << "the bag once, with ours and the track's";
        EXPECT_EQ(run.sources, std::set<std::string>{"Run"});
    }
}

} // namespace
} // namespace Vellgate::Tests
