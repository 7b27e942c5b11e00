#pragma once
// The offline single-player leaderboard: a fixed ladder of score goals
// (entries ordered from the top score down). SinglePlayerLeaderboardService
// (liveops/services) is the one implementation.

#include <vector>

namespace Vellgate::LiveOps::Progression {

class SinglePlayerLeaderboardEntry;

class ISinglePlayerLeaderboardService {
public:
    virtual ~ISinglePlayerLeaderboardService() = default;
    // The run statistics' high score (not the claimed score).
    virtual int currentHighscore() const = 0;
    // The lowest entry above the claimed score; null when none.
    virtual const SinglePlayerLeaderboardEntry* nextGoal() const = 0;
    // The highest entry at or below the claimed score; null when none.
    virtual const SinglePlayerLeaderboardEntry* lastCompletedGoal() const = 0;
    // Pays each entry newly passed by a score above the claimed one, once
    // and lowest first, and raises the claimed score; true when it paid.
    // rewards: the entries paid, in payment order (empty when false).
    virtual bool TrySubmitScore(int newScore, std::vector<const SinglePlayerLeaderboardEntry*>& rewards) = 0;
    virtual const std::vector<SinglePlayerLeaderboardEntry>& leaderboard() const = 0;
    virtual bool IsGoalGained(const SinglePlayerLeaderboardEntry& entry) const = 0;
    virtual bool isNewlyUnlocked() const = 0;
    virtual void setIsNewlyUnlocked(bool value) = 0;
    virtual bool isUnlocked() const = 0;
    virtual void Unlock() = 0;
    // The lowest entry at or above score; null when none.
    virtual const SinglePlayerLeaderboardEntry* GetNextGoalFromScore(int score) const = 0;
    virtual float timeBeforeShowingNextGoalUI() const = 0;
};

} // namespace Vellgate::LiveOps::Progression
