#pragma once
// The offline single-player leaderboard as a run submits to it. Least
// form: the leaderboard issue adds its ranks and rewards.

namespace Vellgate::LiveOps::Progression {

class ISinglePlayerLeaderboardService {
public:
    virtual ~ISinglePlayerLeaderboardService() = default;
    // True when the score changed the board. Least form: the leaderboard
    // issue adds the rewards a submission earns.
    virtual bool TrySubmitScore(int newScore) = 0;
};

} // namespace Vellgate::LiveOps::Progression
