/*
 * Turns a new high score or a new leaderboard rank into an event whose values are all text and
 * hands it to the recording base through Send.
 */
#include "analytics/SinglePlayerLeaderboardAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Vellgate::Analytics {

SinglePlayerLeaderboardAnalytics::SinglePlayerLeaderboardAnalytics()
    : RecordingAnalyticsLogger("SinglePlayerLeaderboardAnalytics") {}

void SinglePlayerLeaderboardAnalytics::LogNewHighscore(int oldScore, int newScore) {
    Send("NewHighScore",
         AnalyticsParameters{{"OldScore", std::to_string(oldScore)}, {"NewScore", std::to_string(newScore)}});
}

// An absent old rank is sent as "No Rank", while a present but empty one goes out as empty text.
// Both ranks are copied into strings, so the caller's views need not outlive the call.
void SinglePlayerLeaderboardAnalytics::LogNewRank(int oldScore, int newScore, std::optional<std::string_view> oldRank,
                                                  std::string_view newRank) {
    Send("NewLeaderboardRank",
         AnalyticsParameters{{"OldScore", std::to_string(oldScore)},
                             {"OldRank", oldRank ? std::string(*oldRank) : std::string("No Rank")},
                             {"NewScore", std::to_string(newScore)},
                             {"NewRank", std::string(newRank)}});
}

void SinglePlayerLeaderboardAnalytics::Reflect(Engine::TypeBuilder<SinglePlayerLeaderboardAnalytics>& t) {
    t.Name("SinglePlayerLeaderboardAnalytics").Implements<ISinglePlayerLeaderboardAnalytics>();
}

} // namespace Vellgate::Analytics
