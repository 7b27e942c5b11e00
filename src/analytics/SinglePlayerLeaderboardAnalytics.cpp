#include "analytics/SinglePlayerLeaderboardAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Vellgate::Analytics {

void SinglePlayerLeaderboardAnalytics::LogNewHighscore(int oldScore, int newScore) {
    _recorded.push_back(
        {"NewHighScore", {{"OldScore", std::to_string(oldScore)}, {"NewScore", std::to_string(newScore)}}});
}

void SinglePlayerLeaderboardAnalytics::LogNewRank(int oldScore, int newScore, std::optional<std::string_view> oldRank,
                                                  std::string_view newRank) {
    _recorded.push_back({"NewLeaderboardRank",
                         {{"OldScore", std::to_string(oldScore)},
                          {"OldRank", oldRank ? std::string(*oldRank) : std::string("No Rank")},
                          {"NewScore", std::to_string(newScore)},
                          {"NewRank", std::string(newRank)}}});
}

void SinglePlayerLeaderboardAnalytics::Reflect(Engine::TypeBuilder<SinglePlayerLeaderboardAnalytics>& t) {
    t.Name("SinglePlayerLeaderboardAnalytics").Implements<ISinglePlayerLeaderboardAnalytics>();
}

} // namespace Vellgate::Analytics
