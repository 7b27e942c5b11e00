// A scripted run on a generated track through the real composition root:
// pickups from the content's pools, touched by the runner's detections,
// reach the wallet exactly once, whichever way the run ends (the pause
// popup's give-up and a kill behind it included); coins still
// in flight when it ends are not counted. The HUD counts the pickups and
// pays what it animates (bags, a shield's coins, rewards) when their icons
// land, else the run settles them before its results are read.

#include "StartupHarness.h"
#include "app/states/AppGameOverState.h"
#include "app/states/AppMenuState.h"
#include "app/states/AppRunState.h"
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "crew/ShieldCoinCollection.h"
#include "economy/CoinBagParameters.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/HammerParameters.h"
#include "economy/TokenParameters.h"
#include "economy/Wallet.h"
#include "engine/base/Random.h"
#include "engine/loop/FrameLoop.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "interactables/CoinMagnetPowerup.h"
#include "interactables/CoinPickup.h"
#include "interactables/CoinPickupBag.h"
#include "interactables/CurrencyPickupReaction.h"
#include "interactables/HammerPickup.h"
#include "interactables/PowerupHandler.h"
#include "interactables/ShieldPickup.h"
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
#include "ui/run/CoinBagUI.h"
#include "ui/run/GameOverScreen.h"
#include "ui/run/HammerCounter.h"
#include "ui/run/IngamePayoutFeedback.h"
#include "ui/run/IngamePowerupUI.h"
#include "ui/run/IngameScreen.h"
#include "ui/run/LeavePopup.h"
#include "ui/run/MilestoneFeedbackAnimator.h"
#include "ui/run/PausePopup.h"
#include "ui/run/ShieldCoinCounterUI.h"
#include "ui/run/SideCounter.h"
#include "ui/run/TokenCounter.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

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
        TakeBag(20);
    }
    // A bag of the given coins, taken by the runner's interactable detection.
    void TakeBag(int coins) {
        CoinPickupBag* bag =
            CoinPickupBag::Spawn(currencies->coinBagParameters(), coins, nullptr, Ahead(), Engine::QuaternionIdentity);
        scripted.insert(static_cast<ICurrencyPickup*>(bag));
        Detection<Run::Character::InteractableObjectDetection>()->OnTriggerEnter(ColliderOf(*bag));
    }
    // The game over screen once it has shown the run's summary (a new
    // player's first run is celebrated first), or none.
    UI::Run::GameOverScreen* ShownGameOver(int limit) {
        auto gameOver = Service::Get<UI::Run::GameOverScreen>();
        auto celebration = Service::Get<Onboarding::CelebrationPopup>();
        const bool shown = StepUntil(
            [&] {
                if (celebration->isOpen()) celebration->Dismiss();
                return gameOver->lastPayload() != nullptr;
            },
            limit);
        return shown ? gameOver.get() : nullptr;
    }
    // The run's own coin count (the HUD's coin counter follows it).
    int RunCoins() const {
        return controller->runData()->GetEventVariableForCurrency(*currencies->coinParameters()).value();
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

// A bag taken, the run's record written and saved with its coin still
// flying or after it landed, then the process killed right after the
// landing, before the next save: the record holds the bag once (the run
// settles its bags before writing it, and a landing after that pays
// nothing), and the resumed run pays the wallet the bag once.
TEST(RunPayoutStartup, AKillAfterABagsLandingKeepsTheBagTheRecordSettledOnce) {
    for (const bool landedFirst : {false, true}) {
        SCOPED_TRACE(landedFirst ? "landed before the record" : "still flying at the record");
        ScriptedRun run("kill-after-bag");
        run.Start(true);
        if (HasFatalFailure()) return;
        Service::Get<Interactables::PowerupHandler>()->EndAllPowerups();
        auto hud = Service::Get<UI::Run::IngameScreen>();
        Engine::SceneObject* amount = hud->_coinBagUI->_coinBagTransitionScaleGroup->sceneObject();
        Run::IRunData* data = run.controller->runData();
        const int start = run.RunCoins() - run.Track(run.currencies->coinParameters());
        run.TakeBag(20);
        if (landedFirst) ASSERT_TRUE(run.StepUntil([data] { return data->pendingCoinBagCoins() == 0; }, 600));
        run.controller->SaveResumeRunData();
        EXPECT_EQ(data->pendingCoinBagCoins(), 0) << "settled into the record";
        const int recorded = run.RunCoins();
        EXPECT_EQ(recorded - run.Track(run.currencies->coinParameters()) - start, 20);
        PauseAndResumeApplication(run); // the save game writes its files
        ASSERT_TRUE(run.StepUntil([amount] { return !amount->activeSelf(); }, 600)) << "the coin lands";
        EXPECT_EQ(run.RunCoins() - run.Track(run.currencies->coinParameters()) - start, 20)
            << "a landing after the record pays nothing";
        run.RestartIntoTheResumedRun();
        if (HasFatalFailure()) return;
        EXPECT_EQ(run.RunCoins(), recorded) << "the resumed run carries the bag";
        run.controller->ResumeRun();
        run.game.Step(2);
        const int before = run.RunCoins();
        run.controller->EndRun();
        ASSERT_TRUE(run.StepUntil([&run] { return run.InMenu(); }, 1200));
        run.game.Step(60);
        EXPECT_EQ(run.Gained(run.currencies->coinParameters()), before) << "the bag among the run's coins, once";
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
        UI::Run::GameOverScreen* gameOver = run.ShownGameOver(600);
        ASSERT_NE(gameOver, nullptr);
        EXPECT_EQ(gameOver->_coinLabel->text(), std::to_string(gained)) << "the summary shows what the wallet gained";
    }
}

// The HUD's coin bag widget flies the bag's coin into the coin counter and
// pays the bag into the run when it lands: the run's coins and the HUD's
// count rise then, not at the pickup. A bag of 0 runs its sequence and pays
// 0; two bags in one sequence pay each amount once; the run's pause does
// not hold the flight (it runs on the engine's frame time). A bag whose
// flight the run's end cuts (the run ended, or the getaway completed the
// run and hid the HUD) is settled by the run and counted in the game
// over's coins. Whichever way, the wallet gets each bag once.
TEST(RunPayoutStartup, TheHudsCoinBagPaysTheBagIntoTheRunWhenItsCoinLands) {
    enum class End { AfterTheLanding, AtOnce, ByTheGetaway };
    struct Row {
        const char* name;
        std::vector<int> bags; // taken 10 frames apart
        End end;
        bool paused = false; // the run paused right after the pickups
    };
    const Row rows[] = {
        {"landed before the run ended", {20}, End::AfterTheLanding},
        {"a bag of 0 coins", {0}, End::AfterTheLanding},
        {"two bags during one sequence", {10, 20}, End::AfterTheLanding},
        {"landed while the run was paused", {20}, End::AfterTheLanding, true},
        {"picked up right before the run ended", {20}, End::AtOnce},
        {"picked up right before the getaway completed the run and hid the HUD", {20}, End::ByTheGetaway},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedRun run("coin-bag-hud");
        run.Start(row.end == End::ByTheGetaway);
        if (HasFatalFailure()) return;
        auto* hud = dynamic_cast<UI::Run::IngameScreen*>(Service::Get<UI::Core::IUISystem>()->currentScreen());
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(hud->_coinBagUI, nullptr) << "the HUD template carries the coin bag widget";
        Service::Get<Interactables::PowerupHandler>()->EndAllPowerups(); // nothing pulls coins into flight
        Run::IRunData* data = run.controller->runData();
        Economy::CurrencyParameters* coins = run.currencies->coinParameters();
        const auto ours = [&run] { return run.RunCoins() - run.Track(run.currencies->coinParameters()); };
        const int start = ours();
        int bags = 0;
        for (std::size_t i = 0; i < row.bags.size(); ++i) {
            if (i > 0) run.game.Step(10);
            run.TakeBag(row.bags[i]);
            bags += row.bags[i];
        }
        EXPECT_EQ(data->pendingCoinBagCoins(), bags);
        EXPECT_EQ(ours(), start) << "nothing at the pickup";
        if (row.paused) {
            run.controller->PauseRun();
            ASSERT_FALSE(run.InNormalState()) << "paused";
        }
        if (row.end == End::AfterTheLanding) {
            Engine::SceneObject* amount = hud->_coinBagUI->_coinBagTransitionScaleGroup->sceneObject();
            EXPECT_TRUE(amount->activeSelf());
            EXPECT_EQ(hud->_coinBagUI->_coinBagTransitionAmountLabel->text(), std::to_string(row.bags.back()));
            // The bags share the amount element: the first one's collapse may
            // hide it while the second one's coin is still on its way.
            ASSERT_TRUE(run.StepUntil([&] { return data->pendingCoinBagCoins() == 0 && !amount->activeSelf(); }, 600))
                << "the coins land";
            EXPECT_EQ(ours() - start, bags) << "each bag, paid at its landing";
            run.game.Step(40); // the HUD reads the coins twice a second
            if (!row.paused)
                EXPECT_NE(hud->_coinsCollectedLabel->text().find(std::to_string(run.RunCoins())), std::string::npos)
                    << hud->_coinsCollectedLabel->text();
        }
        if (row.end == End::ByTheGetaway) {
            run.controller->StartGetawayDrone();
            run.game.Step();
            EXPECT_FALSE(hud->_coinBagUI->sceneObject()->activeInHierarchy()) << "the HUD is hidden mid-flight";
        } else {
            run.controller->EndRun();
        }
        UI::Run::GameOverScreen* gameOver = run.ShownGameOver(1200);
        ASSERT_NE(gameOver, nullptr);
        run.game.Step(60);
        EXPECT_EQ(run.Gained(coins), bags + run.Track(coins)) << "each bag once, with the track's";
        EXPECT_EQ(gameOver->lastPayload()->coinsEarned, run.Gained(coins)) << "the game over counts the bags";
        if (run.Gained(coins) > 0) EXPECT_EQ(run.sources, std::set<std::string>{"Run"});
    }
}

// A seeded run whose runner takes a coin bag, a hammer, a line of the
// selected character's tokens and a shield from the content's pools: the
// HUD's side counters and the shield's counter show their counts, and the
// HUD's coin count rises at each landing (the bag's coin, then the shield's
// coins when it ends), each paid once into the wallet at the game over.
TEST(RunPayoutStartup, ASeededRunsPickupsCountOnTheHudAndTheCoinCountRisesAtEachLanding) {
    Engine::Random::ResetShared(11);
    ScriptedRun run("hud-landings");
    run.Start(true);
    if (HasFatalFailure()) return;
    auto hud = Service::Get<UI::Run::IngameScreen>();
    auto powerups = Service::Get<Interactables::PowerupHandler>();
    powerups->EndAllPowerups();
    Run::IRunData* data = run.controller->runData();
    Economy::CurrencyParameters* coins = run.currencies->coinParameters();
    const auto ours = [&run] { return run.RunCoins() - run.Track(run.currencies->coinParameters()); };
    // The HUD reads the coins twice a second.
    const auto countShown = [&] {
        return run.StepUntil(
            [&] { return hud->_coinsCollectedLabel->text().find(std::to_string(run.RunCoins())) != std::string::npos; },
            40);
    };
    const auto counted = [&](UI::Run::SideCounter& counter, Economy::CurrencyParameters& kind) {
        Engine::Label* label = counter._pickupNotificationPayload.amountLabel;
        const std::string total = std::to_string(data->GetEventVariableForCurrency(kind).value());
        return run.StepUntil([&] { return counter.sceneObject()->activeSelf() && label->text() == total; }, 240);
    };

    const int beforeBag = ours();
    run.TakeBag(15);
    Engine::SceneObject* amount = hud->_coinBagUI->_coinBagTransitionScaleGroup->sceneObject();
    ASSERT_TRUE(run.StepUntil([amount] { return !amount->activeSelf(); }, 600)) << "the bag's coin lands";
    EXPECT_EQ(ours() - beforeBag, 15);
    EXPECT_TRUE(countShown()) << hud->_coinsCollectedLabel->text();

    auto* any = run.Detection<Run::Character::InteractableObjectDetection>();
    auto* hammer = Interactables::HammerPickup::Spawn(nullptr, run.Ahead(), Engine::QuaternionIdentity);
    run.scripted.insert(static_cast<ICurrencyPickup*>(hammer));
    any->OnTriggerEnter(ColliderOf(*hammer));
    EXPECT_TRUE(counted(*hud->_hammerCounter, *run.currencies->hammerParameters())) << "the hammer counter counts it";

    Economy::CurrencyLootParameters* tokenLoot =
        Service::Get<Crew::ICharacterDataService>()->GetSelected().currencyLootParameters();
    ASSERT_TRUE(tokenLoot && tokenLoot->currencyType() == run.currencies->redTokenParameters())
        << "the selected runner collects red tokens";
    auto* tokens = run.Detection<Run::Character::TokenPickupDetection>();
    for (int i = 0; i < 4; ++i) {
        TokenPickupRed* token = TokenPickupRed::Spawn(nullptr, run.Ahead(), Engine::QuaternionIdentity);
        run.scripted.insert(static_cast<ICurrencyPickup*>(token));
        tokens->OnTriggerEnter(ColliderOf(*token));
        run.game.Step(6);
    }
    EXPECT_TRUE(counted(*hud->_tokenCounter, *tokenLoot->currencyType())) << "the token counter counts the line";

    auto* shieldPickup = Interactables::ShieldPickup::Spawn(nullptr, run.Ahead(), Engine::QuaternionIdentity);
    any->OnTriggerEnter(ColliderOf(*shieldPickup));
    Interactables::ShieldPowerup& shield = *powerups->shieldPowerup();
    ASSERT_EQ(shield.state(), Interactables::Powerup::State::Active);
    UI::Run::ShieldCoinCounterUI* shieldCounter = hud->powerupUi()->shieldCoinCounter();
    ASSERT_NE(shieldCounter, nullptr);
    run.game.Step(90);
    EXPECT_TRUE(shieldCounter->sceneObject()->activeInHierarchy());
    const int collected = std::stoi(shieldCounter->_label->text());
    EXPECT_GT(collected, 0);
    const int beforeShield = ours();
    shield.End();
    Run::RunPayoutLedger& ledger = data->payoutLedger();
    EXPECT_EQ(ledger.pendingCount(), 1) << "credited; paid when its coin lands";
    ASSERT_TRUE(run.StepUntil([&] { return ledger.pendingCount() == 0; }, 300));
    EXPECT_GE(ours() - beforeShield, collected) << "the shield's coins, at the landing";
    EXPECT_TRUE(countShown()) << hud->_coinsCollectedLabel->text();

    const int runCoins = run.RunCoins();
    run.controller->EndRun();
    ASSERT_TRUE(run.StepUntil([&run] { return run.InMenu(); }, 1200));
    run.game.Step(60);
    EXPECT_EQ(run.Gained(coins), runCoins) << "what the run counted, once";
}

} // namespace
} // namespace Vellgate::Tests
