#pragma once
// The analytics events of the single-player leaderboard, in the order a
// submission calls them. Entries reach them as their ids, so the analytics
// need no entry type.

#include <optional>
#include <string_view>

namespace Vellgate::Analytics {

class ISinglePlayerLeaderboardAnalytics {
public:
    virtual ~ISinglePlayerLeaderboardAnalytics() = default;
    // "NewHighScore": OldScore, NewScore.
    virtual void LogNewHighscore(int oldScore, int newScore) = 0;
    // "NewLeaderboardRank": OldScore, OldRank (the old entry's id, "No Rank"
    // without one), NewScore, NewRank.
    virtual void LogNewRank(int oldScore, int newScore, std::optional<std::string_view> oldRank,
                            std::string_view newRank) = 0;
};

} // namespace Vellgate::Analytics
