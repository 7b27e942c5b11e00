#pragma once
// The designer rules that the players' journey and the single-player
// leaderboard rely on. A journey road: no empty chapter (a chapter's length
// is its last reward's mark) and no reward id used twice across the road
// (the id is the key of the saved claim). A leaderboard: at least one entry,
// with scores strictly descending from the top entry, each rank paying
// coins (its celebration flies every rank's reward into the coin label).
// A drone delivery: its reward sets give exactly width x height crates
// ("TooManyRewardTypes" / "TooFewRewardTypes": the pool a grid is drawn
// from needs a slot per crate), every rewarded set (amount of 1 or more)
// has a fallback amount of at least 1 and a fallback reward is named.
// A daily gift table: every weekday's roll can yield a reward (budgets
// given, each weekday's budget above 0, an entry to roll).
//
// Run checks every PlayersJourneyParameters and SinglePlayerLeaderboardData
// asset of the content for the content check: one problem per refused
// asset, naming the file and each broken rule, e.g. ".../Road.json: players
// journey road is refused: chapter 2: a chapter needs at least one reward".

#include "engine/assets/ContentCheck.h"

#include <string>
#include <vector>

namespace Engine {
class AssetDatabase;
}

namespace Vellgate::LiveOps::Progression {

class DailyGiftLootTable;
class DroneDeliveryData;
class PlayersJourneyParameters;
class SinglePlayerLeaderboardData;

class ProgressionRewardsCheck {
public:
    ProgressionRewardsCheck() = delete;

    static constexpr const char* EmptyChapterMessage = "a chapter needs at least one reward";
    static constexpr const char* RepeatedIdMessage = "the reward id is used more than once on the road";
    static constexpr const char* EmptyLeaderboardMessage = "the leaderboard needs at least one entry";
    static constexpr const char* DescendingMessage = "the scores must be strictly descending from the top entry";
    static constexpr const char* CoinRewardMessage = "a rank's reward must be coins";
    static constexpr const char* TooManyRewardTypesMessage =
        "TooManyRewardTypes: the reward sets give more crates than the grid holds";
    static constexpr const char* TooFewRewardTypesMessage =
        "TooFewRewardTypes: the reward sets give fewer crates than the grid holds";
    static constexpr const char* FallbackAmountMessage = "a rewarded set needs a fallBackRewardAmount of at least 1";
    static constexpr const char* FallbackRewardMessage = "rewarded crates need a fallBackReward";
    static constexpr const char* EmptyWeekdayMessage = "the weekday's roll yields nothing";

    static std::vector<std::string> Problems(const PlayersJourneyParameters& road);
    static std::vector<std::string> Problems(const SinglePlayerLeaderboardData& leaderboard);
    static std::vector<std::string> Problems(const DroneDeliveryData& delivery);
    static std::vector<std::string> Problems(const DailyGiftLootTable& table);
    static std::vector<Engine::ContentProblem> Run(Engine::AssetDatabase& database);
};

} // namespace Vellgate::LiveOps::Progression
