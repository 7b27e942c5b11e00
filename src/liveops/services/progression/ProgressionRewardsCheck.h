#pragma once
// The designer rules that the players' journey and the single-player
// leaderboard rely on. A journey road: no empty chapter (a chapter's length
// is its last reward's mark) and no reward id used twice across the road
// (the id is the key of the saved claim). A leaderboard: at least one entry,
// with scores strictly descending from the top entry, each rank paying
// coins (its celebration flies every rank's reward into the coin label).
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

    static std::vector<std::string> Problems(const PlayersJourneyParameters& road);
    static std::vector<std::string> Problems(const SinglePlayerLeaderboardData& leaderboard);
    static std::vector<Engine::ContentProblem> Run(Engine::AssetDatabase& database);
};

} // namespace Vellgate::LiveOps::Progression
