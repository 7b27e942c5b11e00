/*
 * Holds the score up to which rewards were claimed and the newly-unlocked flag as two separate
 * values.
 */
#pragma once
// The single-player leaderboard's claims.

#include "persistence/ChangeableData.h"
#include "persistence/save/LeaderboardSaveData.h"

#include <utility>

namespace Vellgate::Persistence::Save {

class ChangeableLeaderboardSaveData final : public ChangeableData<LeaderboardSaveData> {
public:
    int claimedSinglePlayerLeaderboardScore() const { return _data->claimedSinglePlayerLeaderboardScore; }
    // Stores the value as given, even if it is lower than the present one; a caller that wants the
    // score only to rise must compare first.
    void setClaimedSinglePlayerLeaderboardScore(int value) {
        _data->claimedSinglePlayerLeaderboardScore = std::move(value);
    }
    bool isNewlyUnlocked() const { return _data->isNewlyUnlocked; }
    void setIsNewlyUnlocked(bool value) { _data->isNewlyUnlocked = std::move(value); }
};

} // namespace Vellgate::Persistence::Save
