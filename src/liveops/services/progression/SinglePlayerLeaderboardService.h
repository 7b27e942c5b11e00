#pragma once
// The single-player leaderboard (ISinglePlayerLeaderboardService and the
// unlock "SinglePlayerLeaderboardUnlock"): an offline ladder read from its
// data asset. It remembers the highest score it has paid for (the claimed
// score, read from the save at construction and written back when it
// grows) and its newly-unlocked flag in the save's leaderboard record.
//
// A submission above the claimed score logs "NewHighScore", then pays every
// entry in (claimed, new score] from the lowest upwards with source
// "SinglePlayerLeaderboardService", logging "NewLeaderboardRank" for each
// (the previous rank is the entry below, "No Rank" for the lowest), and
// raises the claimed score; an entry marked as a review milestone arms the
// store-review prompt. At construction the statistics' high score is
// submitted (entries passed by an older save are paid silently) and, when
// it reaches the lowest entry, the feature unlocks without the badge. The
// unlock logs "FeatureUnlocked" once, with "SinglePlayerLeaderboardService".
//
// Fails: a submission not above the claimed score changes nothing. An
// empty ladder (or none) submits nothing, stays locked and has no goals.

#include "economy/records/IUnlock.h"
#include "liveops/progression/ISinglePlayerLeaderboardService.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Analytics {
class IFeatureUnlockAnalytics;
class ISinglePlayerLeaderboardAnalytics;
} // namespace Vellgate::Analytics
namespace Vellgate::Economy {
class IUnlockService;
}
namespace Vellgate::Online {
class IReviewAppService;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::LiveOps::Progression {

class SinglePlayerLeaderboardData;

class SinglePlayerLeaderboardService final : public ISinglePlayerLeaderboardService, public Economy::IUnlock {
public:
    static constexpr const char* PayoutSource = "SinglePlayerLeaderboardService";
    static constexpr const char* FeatureId = "SinglePlayerLeaderboardService";
    static constexpr const char* UnlockKey = "SinglePlayerLeaderboardUnlock";

    struct Dependencies {
        std::shared_ptr<Persistence::Save::ISaveGame> saveGame;
        // Optional: without them nothing is reported.
        std::shared_ptr<Analytics::ISinglePlayerLeaderboardAnalytics> analytics;
        std::shared_ptr<Analytics::IFeatureUnlockAnalytics> featureUnlockAnalytics;
        std::shared_ptr<Economy::IUnlockService> unlockService;
        // Optional: without it no milestone arms the review prompt.
        std::shared_ptr<Online::IReviewAppService> reviewAppService;
    };

    SinglePlayerLeaderboardService(std::shared_ptr<const SinglePlayerLeaderboardData> data, Dependencies dependencies);

    int currentHighscore() const override;
    const SinglePlayerLeaderboardEntry* nextGoal() const override;
    const SinglePlayerLeaderboardEntry* lastCompletedGoal() const override;
    bool TrySubmitScore(int newScore, std::vector<const SinglePlayerLeaderboardEntry*>& rewards) override;
    const std::vector<SinglePlayerLeaderboardEntry>& leaderboard() const override;
    bool IsGoalGained(const SinglePlayerLeaderboardEntry& entry) const override;
    bool isNewlyUnlocked() const override;
    void setIsNewlyUnlocked(bool value) override;
    bool isUnlocked() const override;
    void Unlock() override;
    const SinglePlayerLeaderboardEntry* GetNextGoalFromScore(int score) const override;
    float timeBeforeShowingNextGoalUI() const override;

    std::string unlockKey() const override { return UnlockKey; }
    void OnUnlocked() override;

    int claimedScore() const { return _claimedScore; }

    static void Reflect(Engine::TypeBuilder<SinglePlayerLeaderboardService>& t);

private:
    std::shared_ptr<const SinglePlayerLeaderboardData> _data;
    Dependencies _d;
    int _claimedScore = -1;
};

} // namespace Vellgate::LiveOps::Progression
