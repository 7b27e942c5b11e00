// A scripted run through the real composition root: pickups touched by
// the runner's detections reach the wallet exactly once, whichever way
// the run ends.

#include <gtest/gtest.h>

#include "StartupHarness.h"
#include "app/states/AppGameOverState.h"
#include "app/states/AppMenuState.h"
#include "app/states/AppRunState.h"
#include "core/pools/PoolFactory.h"
#include "economy/CoinBagParameters.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/TokenParameters.h"
#include "economy/Wallet.h"
#include "interactables/CoinPickup.h"
#include "interactables/CoinPickupBag.h"
#include "interactables/TokenPickupRed.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/InRunStateNormal.h"
#include "run/character/ICharacter.h"
#include "run/level/ILevel.h"
#include "run/RunPayoutLedger.h"
#include "ui/core/IUISystem.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/run/IngamePayoutFeedback.h"

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Interactables::CoinPickup;
using Interactables::CoinPickupBag;
using Interactables::TokenPickupRed;

template <class T>
void Pool(Engine::Runtime& runtime, const char* name, const std::function<void(T&)>& configure) {
    auto* object = runtime.scenes().CreateTemplate(name);
    configure(*object->AddComponent<T>());
    Core::Pools::PoolData data;
    data.template_ = object;
    Core::Pools::PoolFactory::Create<T>(data);
}

struct ScriptedRun {
    explicit ScriptedRun(const char* name) : game(name) {}
    ~ScriptedRun() {
        CoinPickup::setPool(nullptr);
        TokenPickupRed::setPool(nullptr);
        CoinPickupBag::setPool(nullptr);
    }

    // Start-up, a run in its normal state, and the pickup pools.
    void Start() {
        game.Start();
        ASSERT_GT(game.StepUntilMenu(600), 0);
        currencies = Service::Get<Economy::CurrencyData>();
        wallet = Service::Get<Economy::Wallet>();
        controller = Service::Get<Run::IGameController>();
        auto* coins = currencies->coinParameters();
        auto* red = currencies->redTokenParameters();
        Pool<CoinPickup>(*game.runtime, "Coin", [&](CoinPickup& c) { c._coinParameters = coins; });
        Pool<TokenPickupRed>(*game.runtime, "TokenRed", [&](TokenPickupRed& t) { t._tokenParameters = red; });
        Pool<CoinPickupBag>(*game.runtime, "CoinBag", [](CoinPickupBag&) {});
        ASSERT_TRUE(controller->TryStartNewRun(Run::RunIntro::Skip, false));
        for (int frame = 0; frame < 600 && !InNormalState(); ++frame) game.Step();
        ASSERT_TRUE(InNormalState());
        subscriptions.push_back(wallet->onCurrencyGained().Subscribe(
            [this](Economy::CurrencyParameters& kind, int amount) { gained.emplace_back(&kind, amount); }));
        subscriptions.push_back(wallet->onChanged().Subscribe([this](const std::string& source) { sources.insert(source); }));
    }
    bool InNormalState() const {
        auto* machine = game.machine();
        auto* runState = machine ? dynamic_cast<App::States::AppRunState*>(machine->currentState()) : nullptr;
        return runState && dynamic_cast<Run::InRunStateNormal*>(runState->currentInRunState());
    }

    // 10 coins (one touched by both detections in one step), 2 red tokens
    // and a bag of 20, all taken at once by the runner's detection.
    void Collect() {
        Engine::Transform* runner = controller->currentRun()->level()->character()->transform();
        Engine::Transform* track = Engine::SceneObject::Create("Track")->transform();
        for (int i = 0; i < 10; ++i) {
            CoinPickup* coin = CoinPickup::Spawn(track, {0.0f, 0.0f, float(i)}, Engine::QuaternionIdentity);
            coin->OnPlayerCollision(runner);
            if (i == 3) coin->OnPlayerCollision(runner); // the coin detection as well
        }
        for (int i = 0; i < 2; ++i)
            TokenPickupRed::Spawn(track, {}, Engine::QuaternionIdentity)->OnPlayerCollision(runner);
        CoinPickupBag::Spawn(currencies->coinBagParameters(), 20, track, {}, Engine::QuaternionIdentity)
            ->OnPlayerCollision(runner);
        game.Step();
    }

    int Gained(Economy::CurrencyParameters* kind) const {
        int total = 0;
        for (const auto& [k, amount] : gained)
            if (k == kind) total += amount;
        return total;
    }

    StartupHarness game;
    std::shared_ptr<Economy::CurrencyData> currencies;
    std::shared_ptr<Economy::Wallet> wallet;
    std::shared_ptr<Run::IGameController> controller;
    std::vector<std::pair<Economy::CurrencyParameters*, int>> gained;
    std::set<std::string> sources;
    std::vector<Engine::Subscription> subscriptions;
};

TEST(RunPayoutStartup, EachEndingPaysTheRunsCoinsAndTokensExactlyOnce) {
    struct Case {
        const char* name;
        void (*end)(ScriptedRun&);
        const char* source;
    };
    const std::vector<Case> cases = {
        {"death, then game over", [](ScriptedRun& r) { r.controller->EndRun(); }, "Run"},
        {"pause, then the menu", [](ScriptedRun& r) {
             r.controller->PauseRun();
             r.controller->StopRun();
         },
         "RunEndByPause"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRun run("exactly-once");
        run.Start();
        if (HasFatalFailure()) return;
        run.Collect();
        Run::IRunData* data = run.controller->runData();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->pendingCoinBagCoins(), 20) << "no HUD pays the bag: it waits";
        c.end(run);
        for (int frame = 0; frame < 120; ++frame) run.game.Step();
        EXPECT_EQ(run.Gained(run.currencies->coinParameters()), 30);
        EXPECT_EQ(run.Gained(run.currencies->redTokenParameters()), 2);
        EXPECT_EQ(run.Gained(run.currencies->coinBagParameters()), 0) << "the bag pays as coins";
        EXPECT_EQ(run.sources, std::set<std::string>{c.source});
    }
}

// A reward the HUD credits when its animation ends (a milestone's) goes
// through the run's ledger: paid once at game over when the HUD never got
// to it, and not again when it did.
TEST(RunPayoutStartup, HudCreditedRewardsArePaidOnceAtGameOver) {
    for (const bool hudPays : {false, true}) {
        SCOPED_TRACE(hudPays ? "the HUD paid it" : "the HUD never got to it");
        ScriptedRun run("ledger");
        run.Start();
        if (HasFatalFailure()) return;
        Run::IRunData* data = run.controller->runData();
        ASSERT_NE(data, nullptr);
        Economy::CurrencyParameters* coins = run.currencies->coinParameters();
        UI::Run::IngamePayoutFeedback::IngamePayoutFeedbackPayload reward;
        reward.feedbackHeadlineID = "MilestoneIngameFeedbackTitle";
        reward.onPayoutLoot = data->payoutLedger().Credit([data, coins] { data->AddCurrency(*coins, 25); });
        auto& feedback = Service::Get<UI::Core::IUISystem>()->ingameFeedbacks().payoutFeedbackTemplate();
        feedback.Enqueue(reward);
        if (hudPays) feedback.queued().back().onPayoutLoot();
        run.controller->EndRun();
        for (int frame = 0; frame < 120; ++frame) run.game.Step();
        EXPECT_EQ(run.Gained(coins), 25);
        EXPECT_EQ(run.sources, std::set<std::string>{"Run"});
    }
}

} // namespace
} // namespace Vellgate::Tests
