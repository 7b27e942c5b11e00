#pragma once
// The single-player leaderboard's analytics: each call becomes its event
// with its parameters, kept in call order (recorded()); the senders that
// pass the events on to the analytics SDKs come with the analytics
// subsystem.

#include "analytics/ISinglePlayerLeaderboardAnalytics.h"
#include "analytics/RecordingAnalyticsLogger.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class SinglePlayerLeaderboardAnalytics final : public RecordingAnalyticsLogger,
                                               public ISinglePlayerLeaderboardAnalytics {
public:
    SinglePlayerLeaderboardAnalytics();
    void LogNewHighscore(int oldScore, int newScore) override;
    void LogNewRank(int oldScore, int newScore, std::optional<std::string_view> oldRank,
                    std::string_view newRank) override;

    static void Reflect(Engine::TypeBuilder<SinglePlayerLeaderboardAnalytics>& t);
};

} // namespace Vellgate::Analytics
