#pragma once
// The single-player leaderboard's designer data asset: its entries from
// the top rank (highest score) at index 0 down to the lowest score, and the
// seconds of running before the next goal at which the run shows its hint.
// Every search of the service relies on that order (the content check
// refuses scores that are not strictly descending and an empty list).
//
// Content form: "leaderboard", "timeBeforeShowingNextGoalUI" (default 20).

#include "liveops/services/progression/SinglePlayerLeaderboardEntry.h"

#include <vector>

namespace Vellgate::LiveOps::Progression {

class SinglePlayerLeaderboardData {
public:
    const std::vector<SinglePlayerLeaderboardEntry>& leaderboard() const { return _leaderboard; }
    float timeBeforeShowingNextGoalUI() const { return _timeBeforeShowingNextGoalUI; }
    // For the authoring tool; the game does not call it.
    void Import(std::vector<SinglePlayerLeaderboardEntry> newLeaderboard) { _leaderboard = std::move(newLeaderboard); }

    static void Reflect(Engine::TypeBuilder<SinglePlayerLeaderboardData>& t);

    std::vector<SinglePlayerLeaderboardEntry> _leaderboard;
    float _timeBeforeShowingNextGoalUI = 20.0f;
};

} // namespace Vellgate::LiveOps::Progression
