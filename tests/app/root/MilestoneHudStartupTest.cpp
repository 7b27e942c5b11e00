// The HUD's milestone banner through the real composition root: the shown
// normal-run HUD is the milestone manager's animator provider, its vault
// display starts hidden, and a milestone
// reward shown through the real milestone transition is paid into the
// wallet exactly once, whether the HUD's animation reached its payout or
// the run ended first; and a seeded run's first milestone reward played
// through the HUD's animator.

#include "StartupHarness.h"
#include "app/states/Autopilot.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/Wallet.h"
#include "engine/base/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "level/IMilestoneManager.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "run/IGameController.h"
#include "run/IRunData.h"
#include "run/RunPayoutLedger.h"
#include "ui/core/IUISystem.h"
#include "ui/core/InGameFeedbackBase.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/core/MilestoneIngameFeedbackReferences.h"
#include "ui/core/MilestonePickupIngameFeedbackTransition.h"
#include "ui/core/MovingIcon.h"
#include "ui/run/GameOverScreen.h"
#include "ui/run/IngamePayoutFeedback.h"
#include "ui/run/IngameScreen.h"
#include "ui/run/MilestoneFeedbackAnimator.h"
#include "ui/run/VaultDisplay.h"

#include <gtest/gtest.h>

#include <functional>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

// Two tests follow a milestone reward from its banner into the wallet inside a started
// StartupHarness game. The first builds a bare banner by hand, hangs a payout credited to the
// run's ledger on it and plays it through the milestone transition, once waiting for the animation
// and once ending the run straight after the start. The second lets the autopilot run into a
// milestone and follows the ledger's pending count while the coin icon flies. Both then end the
// run and look at what was paid, so the order of credit, animation and EndRun is what they depend
// on.
class BannerView : public UI::Core::InGameFeedbackBase {};

// Holds a game and the services the first test needs. The pointers stay null until StartRun has
// filled them.
struct Game {
    Game() : game("milestone-hud") {}

    // Returns void because the ASSERT macros need it. A failed ASSERT leaves just this method, so
    // the caller has to ask for a fatal failure before it uses the members.
    void StartRun() {
        game.Start();
        ASSERT_GT(game.StepUntilMenu(600), 0);
        ASSERT_TRUE(game.FinishPrimaryTutorial());
        ASSERT_GT(game.StepUntilMenu(600), 0);
        controller = Service::Get<Run::IGameController>();
        milestones = Service::Get<Level::IMilestoneManager>();
        wallet = Service::Get<Economy::Wallet>();
        coins = Service::Get<Economy::CurrencyData>()->coinParameters();
        // Subscribed after the tutorial, so coins gained earlier are left out of the sum. The kind
        // is matched by address, which keeps other currencies out of it too.
        gainedSubscription =
            wallet->onCurrencyGained().Subscribe([this](Economy::CurrencyParameters& kind, int amount) {
                if (&kind == coins) gained += amount;
            });
        ASSERT_TRUE(controller->TryStartNewRun(Run::RunIntro::Skip, false));
        ASSERT_TRUE(game.StepUntil([this] { return game.inNormalRun(); }, 600));
    }

    StartupHarness game;
    std::shared_ptr<Run::IGameController> controller;
    std::shared_ptr<Level::IMilestoneManager> milestones;
    std::shared_ptr<Economy::Wallet> wallet;
    Economy::CurrencyParameters* coins = nullptr;
    int gained = 0;
    // Declared last and therefore destroyed first, while the wallet and the counter its callback
    // writes to still exist. The callback holds this, so a Game must not be moved or copied once
    // StartRun has subscribed.
    Engine::Subscription gainedSubscription;
};

TEST(MilestoneHudStartup, TheShownHudPlaysTheRewardAndItIsPaidOnceWhicheverWayTheRunEnds) {
    for (const bool animated : {true, false}) {
        SCOPED_TRACE(animated ? "the HUD's banner reached its payout" : "the run ended first");
        Game g;
        g.StartRun();
        // Without this check a failed start would go on to dereference null service pointers.
        if (testing::Test::HasFatalFailure()) return;
        ASSERT_NE(g.milestones->GetFeedbackAnimator(), nullptr) << "the shown HUD is the provider";
        auto hud = Service::Get<UI::Run::IngameScreen>();
        ASSERT_NE(hud->_vaultDisplay, nullptr);
        EXPECT_FALSE(hud->_vaultDisplay->sceneObject()->activeSelf()) << "hidden until a vault is won";
        EXPECT_NE(hud->_nextScoreGoalUI, nullptr);

        Run::IRunData* data = g.controller->runData();
        ASSERT_NE(data, nullptr);
        Economy::CurrencyParameters* coins = g.coins;
        auto* banner = Engine::RectTransform::Create("MilestoneBanner");
        banner->AddComponent<BannerView>();
        auto* refs = banner->AddComponent<UI::Core::MilestoneIngameFeedbackReferences>();
        int paid = 0;
        // The credit handed to the banner also stays known to the run's ledger, so the reward has
        // two ways to be paid: the animation's payout or the end of the run. The counter shows a
        // second payment even where the wallet sum, with its lower bound, would not.
        refs->SetPayout(nullptr, data->payoutLedger().Credit([data, coins, &paid] {
            ++paid;
            data->AddCurrency(*coins, 25);
        }));
        // The transition and the finished flag are locals of the loop body, so they outlive the
        // steps in which the animation runs and calls back.
        UI::Core::MilestonePickupIngameFeedbackTransition transition;
        ASSERT_TRUE(transition.Validate(*Engine::RectTransform::Of(banner)));
        bool finished = false;
        transition.Animate(
            *Engine::RectTransform::Of(banner), nullptr, [&finished] { finished = true; }, true);
        // In the other pass no step lies between Animate and EndRun, so the animation gets no
        // frame from this test in which to reach its payout.
        if (animated) {
            ASSERT_TRUE(g.game.StepUntil([&finished] { return finished; }, 120));
            EXPECT_EQ(paid, 1) << "paid by the HUD's animation";
        }
        g.controller->EndRun();
        ASSERT_TRUE(g.game.StepUntil([&g] { return g.game.inMenu(); }, 1200));
        // Further steps after the menu is reached give a late second payment time to show up as a
        // count of 2.
        g.game.Step(60);
        EXPECT_EQ(paid, 1);
        // A lower bound, since the run can bring in other coins besides the 25 of this reward.
        EXPECT_GE(g.gained, 25);
    }
}

// A seeded run, played by the autopilot, past its first distance milestone:
// the milestone's payout feedback (the shipped banner with its title and
// amount), shown through its milestone transition, plays on the HUD's
// animator; the reward stays credited until the flying coin has landed,
// and the game over counts it.
TEST(MilestoneHudStartup, TheFirstMilestonesCoinsArePaidWhenTheirIconLandsInTheHud) {
    // Seeded before the harness is built, so that draws from the shared generator during startup
    // already follow the fixed sequence.
    Engine::Random::ResetShared(5);
    StartupHarness harness("milestone-run");
    harness.Start();
    ASSERT_GT(harness.StepUntilMenu(600), 0);
    auto milestones = Service::Get<Level::IMilestoneManager>();
    auto controller = Service::Get<Run::IGameController>();
    Economy::CurrencyParameters* coins = Service::Get<Economy::CurrencyData>()->coinParameters();
    // -1 means no milestone yet. The callback writes just the first distance, so later milestones
    // leave it alone.
    int reachedAt = -1;
    Engine::Subscription reached =
        milestones->milestoneReached().Subscribe([&reachedAt](const Level::MilestoneReachedEventArgs& e) {
            if (reachedAt < 0) reachedAt = e.distance;
        });
    Engine::SceneObject* pilotObject = harness.runtime->scenes().CreateObject("Autopilot");
    // Keeps the pilot alive through the scene loads on the way from the menu into the run.
    harness.runtime->scenes().DontDestroyOnLoad(pilotObject);
    auto* pilot = pilotObject->AddComponent<App::States::Autopilot>();
    pilot->seed = 5;
    pilot->runSeconds = 300.0;
    pilot->tutorialRunSeconds = 300.0;
    // The pilot steers through the same source the input system reads, which is how its moves
    // reach the game. Both hold its address, so it has to exist for as long as the harness is
    // stepped.
    Engine::ScriptedInputSource keys(160.0f);
    Engine::InputSystem input(harness.runtime->loop(), &keys);
    pilot->steeringInput = &keys;
    // Waits at most 60 * 200 = 12000 steps and stops as soon as the event has been seen. The
    // checks that follow need that early stop: the banner must still be showing and its credit
    // still unpaid.
    ASSERT_TRUE(harness.StepUntil([&reachedAt] { return reachedAt >= 0; }, 60 * 200)) << "no milestone passed";
    ASSERT_NE(milestones->GetFeedbackAnimator(), nullptr);
    // The reward's banner is the shipped payout feedback, on screen now.
    auto& feedback = Service::Get<UI::Core::IUISystem>()->ingameFeedbacks().payoutFeedbackTemplate();
    ASSERT_TRUE(feedback.sceneObject()->activeInHierarchy());
    EXPECT_EQ(feedback.payload().feedbackHeadlineID, "MilestoneIngameFeedbackTitle");
    EXPECT_EQ(feedback._feedbackTitleText->text(), "Milestone reached");
    EXPECT_EQ(feedback._feedbackText->text(), feedback.payload().feedbackText);
    ASSERT_NE(feedback.payload().onPayoutLoot, nullptr);
    Run::RunPayoutLedger& ledger = controller->runData()->payoutLedger();
    EXPECT_EQ(ledger.pendingCount(), 1) << "credited, not yet paid";
    UI::Core::MovingIcon* icon = feedback.GetMovingIcon(true);
    ASSERT_NE(icon, nullptr);
    const auto hudCoins = [&] { return controller->runData()->GetEventVariableForCurrency(*coins).value(); };
    // The start of the flight is awaited before its end. Waiting for the end alone would succeed
    // at once on an icon that has not taken off yet.
    ASSERT_TRUE(harness.StepUntil([&] { return icon->isAnimating(); }, 60)) << "the coins fly";
    EXPECT_EQ(ledger.pendingCount(), 1) << "not before the icon has landed";
    ASSERT_TRUE(harness.StepUntil([&] { return !icon->isAnimating(); }, 300));
    ASSERT_TRUE(harness.StepUntil([&] { return ledger.pendingCount() == 0; }, 60)) << "paid when the icon landed";
    ASSERT_TRUE(harness.StepUntil([] { return !Service::Get<UI::Core::IUISystem>()->IsIngameFeedbackActive(); }, 120))
        << "the banner's turn ends";

    // The game over counts them, once.
    const int runCoins = hudCoins();
    // The coin count was read before the run ends and after the ledger had emptied, so no credit
    // was still pending when it was taken.
    controller->EndRun();
    auto gameOver = Service::Get<UI::Run::GameOverScreen>();
    auto celebration = Service::Get<Onboarding::CelebrationPopup>();
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            // The condition has a side effect: an open celebration is dismissed whenever it is
            // polled, so that it can't hold up the game over screen, whose payload is null until
            // it has been shown.
            if (celebration->isOpen()) celebration->Dismiss();
            return gameOver->lastPayload() != nullptr;
        },
        1200));
    EXPECT_GE(gameOver->lastPayload()->coinsEarned, runCoins);
}

} // namespace
} // namespace Vellgate::Tests
