// The players' journey and the single-player leaderboard as the running
// game has them: bound at their catalogue rows over the loading payload's
// road and ladder and the save. A run's end moves the journey by its
// score and pays the rewards it passes once; the menu's save keeps the
// claims, so a process killed after it pays nothing again. A process
// killed after its total was saved but before the claims were is repaired
// at the next start: the special reward is paid once, the regular ones
// stay unpaid. The first normal run submits its score to the leaderboard.

#include "StartupHarness.h"
#include "analytics/PlayersJourneyAnalytics.h"
#include "app/states/AppLoadingStatePayload.h"
#include "app/states/AppRunState.h"
#include "economy/CurrencyData.h"
#include "economy/KeyParameters.h"
#include "economy/UnlockAsset.h"
#include "economy/Wallet.h"
#include "engine/base/Random.h"
#include "liveops/progression/ISinglePlayerLeaderboardService.h"
#include "liveops/progression/PlayersJourneySaveData.h"
#include "liveops/services/progression/PlayersJourneyService.h"
#include "persistence/save/ChangeableLeaderboardSaveData.h"
#include "persistence/save/ISaveGame.h"
#include "run/IGameController.h"
#include "run/IRunData.h"
#include "run/InRunStateNormal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using LiveOps::Progression::PlayersJourneyLoot;
using LiveOps::Progression::PlayersJourneyService;

class PlayersJourneyStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The track is generated from the shared random numbers: a seed
        // whose first run outlives the first reward's mark.
        Engine::Random::ResetShared(5);
        game.Start();
        ASSERT_GT(game.StepUntilMenu(600), 0);
        ASSERT_TRUE(game.FinishPrimaryTutorial());
        ASSERT_GT(game.StepUntilMenu(600), 0);
    }
    void Restart() {
        game.Restart(); // killed: no quit save
        ASSERT_GT(game.StepUntilMenu(600), 0);
    }
    static std::shared_ptr<PlayersJourneyService> Journey() { return Service::Get<PlayersJourneyService>(); }
    static LiveOps::Progression::PlayersJourneySaveData& Record() {
        return Service::Get<Persistence::Save::ISaveGame>()->playersJourney();
    }
    static std::vector<std::string> Claimed() {
        const auto& claimed = Record().claimedRewardsGUID();
        return {claimed.begin(), claimed.end()};
    }
    static int Keys() {
        auto* keys = Service::Get<Economy::CurrencyData>()->keyParameters();
        return Service::Get<Economy::Wallet>()->GetCurrencyAmount(*keys);
    }
    static const PlayersJourneyLoot& FirstReward() { return Journey()->chapters().front().chapterRewards().front(); }
    // A normal run until its score passes score, ended there; back in the
    // menu. The run's score (the runner's death ends a run early: then it
    // tries again, up to three runs); -1 when no run got there.
    int RunUntilScore(int score) {
        auto controller = Service::Get<Run::IGameController>();
        const auto inNormalState = [this] {
            auto* machine = game.machine();
            auto* runState = machine ? dynamic_cast<App::States::AppRunState*>(machine->currentState()) : nullptr;
            return runState && dynamic_cast<Run::InRunStateNormal*>(runState->currentInRunState());
        };
        for (int attempt = 0; attempt < 3; ++attempt) {
            EXPECT_TRUE(controller->TryStartNewRun(Run::RunIntro::Skip, false));
            for (int frame = 0; frame < 600 && !inNormalState(); ++frame)
                game.Step();
            EXPECT_TRUE(inNormalState());
            for (int frame = 0; frame < 3000 && inNormalState() && controller->runData()->score().value() <= score;
                 ++frame)
                game.Step();
            const bool reached = inNormalState();
            const int final = controller->runData()->score().value();
            if (reached) controller->EndRun();
            for (int frame = 0; frame < 1200 && !game.inMenu(); ++frame)
                game.Step();
            EXPECT_TRUE(game.inMenu());
            if (reached) return final;
        }
        return -1;
    }

    StartupHarness game{"journey"};
};

TEST_F(PlayersJourneyStartupTest, ARunsEndPaysTheJourneyOnceAndTheSavedClaimSurvivesAKill) {
    const auto reward = FirstReward();
    const int keys = Keys();
    auto payload = Service::Get<App::States::AppLoadingStatePayload>();
    const bool journeyOpenBefore =
        payload->playersJourneyUnlockAsset && payload->playersJourneyUnlockAsset->isUnlocked();

    const int score = RunUntilScore(reward.requiredScore());
    ASSERT_GE(score, reward.requiredScore());
    const std::uint64_t total = Record().accumulatedScore();
    EXPECT_GE(total, static_cast<std::uint64_t>(score)) << "the journey moved by the run's score";
    ASSERT_FALSE(Claimed().empty());
    EXPECT_EQ(Claimed().front(), reward.id());
    EXPECT_GE(Keys(), keys + reward.amount());
    auto analytics = std::dynamic_pointer_cast<Analytics::PlayersJourneyAnalytics>(
        Service::Get<Analytics::IPlayersJourneyAnalytics>());
    ASSERT_TRUE(analytics);
    ASSERT_FALSE(analytics->recorded().empty());
    EXPECT_EQ(analytics->recorded().front().name, "StoryProgress");
    EXPECT_EQ(analytics->recorded().front().parameters.at("Chapter"), "0");
    EXPECT_EQ(analytics->recorded().front().parameters.at("Entry"), "0");
    if (!journeyOpenBefore) {
        EXPECT_GT(Service::Get<Persistence::Save::ISaveGame>()->leaderboard().claimedSinglePlayerLeaderboardScore(), 0)
            << "the first normal run submits its score (start-up submitted the high score 0)";
    }

    const std::vector<std::string> claimed = Claimed();
    const int paidKeys = Keys();
    Restart();
    EXPECT_EQ(Record().accumulatedScore(), total) << "the menu's save wrote it";
    EXPECT_EQ(Claimed(), claimed);
    EXPECT_EQ(Keys(), paidKeys);
    EXPECT_TRUE(Journey()->EnsureRewardsArePayedOut().empty()) << "nothing is paid again";
    EXPECT_EQ(Keys(), paidKeys);
}

TEST_F(PlayersJourneyStartupTest, AKillBeforeTheClaimsWereSavedIsRepairedForSpecialRewardsOnly) {
    // The first chapter's closing reward is special; those before it are not.
    const auto& chapter = Journey()->chapters().front();
    const PlayersJourneyLoot closing = chapter.chapterRewards().back();
    ASSERT_TRUE(closing.isSpecialReward());
    ASSERT_FALSE(chapter.chapterRewards().front().isSpecialReward());
    // The total reached the chapter's end and was saved; the payouts were not.
    const auto reached = Journey()->AccumulateScore(static_cast<int>(closing.totalRequiredScore()));
    ASSERT_EQ(reached.size(), chapter.chapterRewards().size());
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    const int keys = Keys();

    // The menu, shown after the restart, runs the repair.
    Restart();
    for (int frame = 0; frame < 300 && Claimed().empty(); ++frame)
        game.Step();
    EXPECT_EQ(Keys(), keys + closing.amount());
    EXPECT_EQ(Claimed(), std::vector<std::string>{closing.id()}) << "the regular rewards stay unpaid";
    EXPECT_TRUE(Journey()->EnsureRewardsArePayedOut().empty()) << "paid once";
    EXPECT_EQ(Keys(), keys + closing.amount());
}

} // namespace
} // namespace Vellgate::Tests
