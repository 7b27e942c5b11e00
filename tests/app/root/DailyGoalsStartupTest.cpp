// The daily goals as the running game has them: bound over the payload's
// goal set, the save and the wallet, created when the menu refreshes its
// features. A claim pays before it marks the goal; both reach the file
// only with the next save, so a process killed between the claim and the
// save comes back with the goal claimable and nothing paid, and the goal
// pays once in total.

#include "NetworkClockStandIn.h"
#include "StartupHarness.h"
#include "app/states/AppLoadingStatePayload.h"
#include "app/states/AppRunState.h"
#include "core/injection/Resolver.h"
#include "core/values/IEventVariable.h"
#include "crew/CharacterDataService.h"
#include "crew/ICharacterDataService.h"
#include "economy/CurrencyData.h"
#include "economy/DailyGoalsObjective.h"
#include "economy/DailyGoalsParameterStore.h"
#include "economy/DailyGoalsReward.h"
#include "economy/HammerParameters.h"
#include "economy/IDailyGoalsService.h"
#include "economy/KeyParameters.h"
#include "economy/LootParameters.h"
#include "economy/RunWithCharacterObjectiveFactory.h"
#include "economy/Wallet.h"
#include "economy/records/DailyGoalsProgress.h"
#include "engine/reflect/TypeBuilder.h"
#include "online/ISynchronizedDateTimeProvider.h"
#include "persistence/save/ISaveGame.h"
#include "run/IGameController.h"
#include "run/IRunData.h"
#include "run/InRunStateNormal.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Vellgate;
using App::Root::Service;
using Tests::BindNetworkClock;
using Tests::NetworkClockStandIn;
using Tests::StartupHarness;

namespace {

using State = Economy::DailyGoalsObjective::State;

class ThrowingKind final : public Economy::LootParameters {
public:
    std::optional<Economy::Loot> Payout(const Economy::Loot&, std::string_view) override {
        throw std::runtime_error("payout failed");
    }
    void CheckPayout(const Economy::Loot&) const override { throw std::runtime_error("payout failed"); }
};

class DailyGoalsStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.settings.adjustBindings = [](Core::Injection::Resolver& r) {
            BindNetworkClock(r, std::make_shared<NetworkClockStandIn>());
        };
        Start(false);
    }
    void Start(bool restart) {
        if (restart) game.Restart();
        else game.Start();
        ASSERT_GT(game.StepUntilMenu(600), 0);
    }
    Economy::DailyGoalsObjective& OpenGame() {
        for (const auto& goal : Service::Get<Economy::IDailyGoalsService>()->objectives())
            if (goal->id() == "OpenGame") return *goal;
        throw std::runtime_error("no open-game goal");
    }
    bool Claim() {
        std::optional<Economy::Loot> reward;
        return Service::Get<Economy::IDailyGoalsService>()->TryClaim(OpenGame(), reward);
    }
    int Keys() {
        auto* keys = Service::Get<Economy::CurrencyData>()->keyParameters();
        return Service::Get<Economy::Wallet>()->GetCurrencyAmount(*keys);
    }

    StartupHarness game{"dailygoals"};
};

TEST_F(DailyGoalsStartupTest, TheRunningGameBuildsTheDay) {
    auto goals = Service::Get<Economy::IDailyGoalsService>();
    // One goal of each kind, each over the service it listens to.
    std::vector<std::string> ids;
    for (const auto& goal : goals->objectives())
        ids.push_back(goal->id());
    EXPECT_EQ(ids, (std::vector<std::string>{"OpenGame", "PickupHammers", "CompleteMicroMissions", "PassMilestones",
                                             "RunWithCharacter", "ClaimDailyGift", "OpenVault", "StartHackingVault",
                                             "StartMission", "ProgressInPlayersJourney", "LevelUpCharacter",
                                             "LevelUpRobot", "BuildRobot"}));
    EXPECT_EQ(OpenGame().state(), State::Claimable);
    EXPECT_EQ(goals->claimedMax(), 3);
    const Engine::DateTime localMidnight =
        NetworkClockStandIn().utcNow().ToLocalTime().date() + Engine::TimeSpan::FromDays(1);
    EXPECT_EQ(goals->expireTime(), Engine::DateTime::SpecifyKind(localMidnight, Engine::DateTimeKind::Utc));
}

// Three goals reached pay the three reward slots in claim order: the
// shipped set holds a goal for every slot.
TEST_F(DailyGoalsStartupTest, EveryRewardSlotIsPaidByAGoalOfTheShippedSet) {
    auto goals = Service::Get<Economy::IDailyGoalsService>();
    auto wallet = Service::Get<Economy::Wallet>();
    auto* hammers = Service::Get<Economy::CurrencyData>()->hammerParameters();
    ASSERT_NE(hammers, nullptr);
    for (int i = 0; i < 3; ++i)
        wallet->Earn("Test", {Economy::CurrencyItem(hammers, 1)});
    Economy::DailyGoalsObjective* vault = nullptr;
    for (const auto& goal : goals->objectives())
        if (goal->id() == "OpenVault") vault = goal.get();
    ASSERT_NE(vault, nullptr);
    vault->setProgressCurrent(vault->progressMax());

    const int before = Keys();
    std::optional<Economy::Loot> reward;
    for (const auto& goal : goals->objectives()) {
        if (goal->state() != State::Claimable) continue;
        EXPECT_TRUE(goals->TryClaim(*goal, reward)) << goal->id();
    }
    EXPECT_EQ(goals->claimedCount(), 3);
    EXPECT_TRUE(goals->HasClaimedAllRewards());
    EXPECT_EQ(Keys(), before + 5 + 10 + 15);
}

TEST_F(DailyGoalsStartupTest, AThrowingPayoutLeavesTheGoalClaimableAndTheWalletUnchanged) {
    auto payload = Service::Get<App::States::AppLoadingStatePayload>();
    auto& slot = payload->dailyGoalsParameterStore->_rewardParameters->_slots.front();
    const Economy::Loot designed = slot._fallbackLoot;
    ThrowingKind throwing;
    slot._fallbackLoot = Economy::Loot(&throwing, 5);
    const int before = Keys();
    EXPECT_FALSE(Claim());
    slot._fallbackLoot = designed;
    EXPECT_EQ(Keys(), before);
    EXPECT_EQ(OpenGame().state(), State::Claimable);
}

TEST_F(DailyGoalsStartupTest, AClaimThatWasSavedIsClaimedAfterARestart) {
    const int before = Keys();
    ASSERT_TRUE(Claim());
    EXPECT_FALSE(Claim()); // a second claim in the same frame pays nothing
    EXPECT_EQ(Keys(), before + 5);
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());

    Start(true);
    EXPECT_EQ(OpenGame().state(), State::Completed);
    EXPECT_FALSE(Claim());
    EXPECT_EQ(Keys(), before + 5);
}

TEST_F(DailyGoalsStartupTest, AClaimLostWithAKilledProcessIsClaimableAgainAndPaysOnceInTotal) {
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    const int before = Keys();
    ASSERT_TRUE(Claim());
    EXPECT_EQ(Keys(), before + 5);

    Start(true); // killed before any save
    EXPECT_EQ(Keys(), before);
    EXPECT_EQ(OpenGame().state(), State::Claimable);
    ASSERT_TRUE(Claim());
    EXPECT_EQ(Keys(), before + 5);
}

// The goal's character choice and its run events come from the running
// game's own bindings: a run with the chosen character counts the metres
// the run's data reports, and one with another character counts none.
TEST_F(DailyGoalsStartupTest, ARunWithTheChosenCharacterCountsItsMetresInTheRunningGame) {
    // The content's crew: CharAria unlocked from the start, CharNilo locked
    // (never chosen).
    auto characters = Service::Get<Crew::ICharacterDataService>();
    ASSERT_NE(characters, nullptr);

    Economy::RunWithCharacterObjectiveFactory factory;
    factory.setName("RunChar");
    factory._requiredProgress = 100000;
    Economy::DailyGoalsProgress record;
    auto goal = factory.Create(record);
    auto& run = static_cast<Economy::RunWithCharacterObjectiveFactory::RunWithCharacterObjective&>(*goal);
    ASSERT_NE(run.requiredCharacter(), nullptr);
    EXPECT_EQ(run.requiredCharacter()->id(), "CharAria");

    auto controller = Service::Get<Run::IGameController>();
    auto inNormalState = [this] {
        auto* machine = game.machine();
        auto* runState = machine ? dynamic_cast<App::States::AppRunState*>(machine->currentState()) : nullptr;
        return runState && dynamic_cast<Run::InRunStateNormal*>(runState->currentInRunState());
    };
    auto playRun = [&] {
        ASSERT_TRUE(controller->TryStartNewRun(Run::RunIntro::Skip, false));
        for (int frame = 0; frame < 600 && !inNormalState(); ++frame)
            game.Step();
        ASSERT_TRUE(inNormalState());
        game.Step(120);
    };

    characters->Select(characters->Get("CharNilo"));
    playRun();
    ASSERT_GT(controller->runData()->totalDistance().value(), 0);
    EXPECT_EQ(goal->progressCurrent(), 0);
    controller->EndRun();
    for (int frame = 0; frame < 600 && controller->isInRun(); ++frame)
        game.Step();

    characters->Select(characters->Get("CharAria"));
    playRun();
    const int metres = controller->runData()->totalDistance().value();
    EXPECT_GT(metres, 0);
    EXPECT_EQ(goal->progressCurrent(), metres);
    controller->EndRun();
    goal->Dispose();
}

} // namespace
