/*
 * Pays out an offline score ladder and answers questions about progress on it. The claimed score
 * is the shared state: TrySubmitScore raises it and copies it to the save, and the goal queries
 * read it. Construction first catches up with the saved high score, then unlocks the feature if
 * the lowest entry is reached. Both ladder walks from the lowest entry and the search from the top
 * depend on the descending order of the entries.
 */
#include "liveops/services/progression/SinglePlayerLeaderboardService.h"

#include "analytics/IFeatureUnlockAnalytics.h"
#include "analytics/ISinglePlayerLeaderboardAnalytics.h"
#include "core/logging/Log.h"
#include "economy/records/IUnlockService.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/services/progression/SinglePlayerLeaderboardData.h"
#include "online/IReviewAppService.h"
#include "persistence/save/ChangeableLeaderboardSaveData.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/ISaveGame.h"

#include <optional>

namespace Vellgate::LiveOps::Progression {

namespace {

const Core::Logging::Log& LeaderboardLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("SinglePlayerLeaderboardService");
    return *log;
}

} // namespace

// The claimed score must be loaded before submitting, or entries already paid would be paid again.
// The collected rewards are dropped, since nothing is shown here. OnUnlocked sets the
// newly-unlocked flag, so clearing it has to come after Unlock.
SinglePlayerLeaderboardService::SinglePlayerLeaderboardService(std::shared_ptr<const SinglePlayerLeaderboardData> data,
                                                               Dependencies dependencies)
    : _data(std::move(data)), _d(std::move(dependencies)) {
    if (_d.saveGame) _claimedScore = _d.saveGame->leaderboard().claimedSinglePlayerLeaderboardScore();
    // An empty ladder has nothing to pay and nothing to unlock.
    if (leaderboard().empty()) return;
    std::vector<const SinglePlayerLeaderboardEntry*> rewards;
    TrySubmitScore(currentHighscore(), rewards);
    if (currentHighscore() >= leaderboard().back().score && !isUnlocked()) {
        Unlock();
        setIsNewlyUnlocked(false);
    }
}

int SinglePlayerLeaderboardService::currentHighscore() const {
    return _d.saveGame ? _d.saveGame->stats().highscore() : 0;
}

// Returns a reference, so the empty list used without data is static and outlives the call.
const std::vector<SinglePlayerLeaderboardEntry>& SinglePlayerLeaderboardService::leaderboard() const {
    static const std::vector<SinglePlayerLeaderboardEntry> none;
    return _data ? _data->leaderboard() : none;
}

// Walks from the lowest score up and takes the first one strictly above the claimed score. With
// scores 300, 200, 100 and 200 claimed, the next goal is 300 and lastCompletedGoal gives 200.
const SinglePlayerLeaderboardEntry* SinglePlayerLeaderboardService::nextGoal() const {
    const auto& entries = leaderboard();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->score > _claimedScore) return &*it;
    return nullptr;
}

const SinglePlayerLeaderboardEntry* SinglePlayerLeaderboardService::lastCompletedGoal() const {
    for (const SinglePlayerLeaderboardEntry& entry : leaderboard())
        if (entry.score <= _claimedScore) return &entry;
    return nullptr;
}

// Unlike nextGoal, a score equal to an entry's still returns that entry: 200 gives the 200 entry,
// 201 the one above.
const SinglePlayerLeaderboardEntry* SinglePlayerLeaderboardService::GetNextGoalFromScore(int score) const {
    const auto& entries = leaderboard();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->score >= score) return &*it;
    return nullptr;
}

// The result tells whether an entry was paid, not whether the score was accepted: a higher score
// that passes no entry still raises the claimed score and returns false. The returned pointers
// refer into the data asset and are valid only while it lives.
bool SinglePlayerLeaderboardService::TrySubmitScore(int newScore,
                                                    std::vector<const SinglePlayerLeaderboardEntry*>& rewards) {
    rewards.clear();
    if (newScore <= _claimedScore) return false;
    const int claimed = _claimedScore;
    if (_d.analytics) _d.analytics->LogNewHighscore(claimed, newScore);
    const auto& entries = leaderboard();
    const SinglePlayerLeaderboardEntry* previous = nullptr;
    // Entries already paid are skipped but still become the previous rank. With scores 100, 200,
    // 300, a claimed score of 150 and a new one of 300, 200 is paid with 100 as previous rank,
    // then 300 with 200.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const SinglePlayerLeaderboardEntry& entry = *it;
        if (claimed < entry.score && entry.score <= newScore) {
            (void)entry.reward.Payout(PayoutSource);
            rewards.push_back(&entry);
            if (_d.analytics)
                _d.analytics->LogNewRank(claimed, newScore,
                                         previous ? std::optional<std::string_view>(previous->identifier())
                                                  : std::nullopt,
                                         entry.identifier());
        } else if (entry.score > newScore) {
            break;
        }
        previous = &entry;
    }
    _claimedScore = newScore;
    if (_d.saveGame) _d.saveGame->leaderboard().setClaimedSinglePlayerLeaderboardScore(newScore);
    if (rewards.empty()) return false;
    std::string text = "Rewards gained:";
    bool milestone = false;
    for (const SinglePlayerLeaderboardEntry* entry : rewards) {
        text += "\n" + entry->ToString();
        milestone = milestone || entry->reviewAppMileStone;
    }
    LeaderboardLog().Info(text);
    if (milestone && _d.reviewAppService) _d.reviewAppService->setShowReviewAppPopupConditionTriggered(true);
    return true;
}

// Compares with the saved high score, not the claimed score, so the answer can differ from
// lastCompletedGoal until that high score is submitted.
bool SinglePlayerLeaderboardService::IsGoalGained(const SinglePlayerLeaderboardEntry& entry) const {
    return currentHighscore() >= entry.score;
}

bool SinglePlayerLeaderboardService::isNewlyUnlocked() const {
    return _d.saveGame && _d.saveGame->leaderboard().isNewlyUnlocked();
}

void SinglePlayerLeaderboardService::setIsNewlyUnlocked(bool value) {
    if (_d.saveGame) _d.saveGame->leaderboard().setIsNewlyUnlocked(value);
}

bool SinglePlayerLeaderboardService::isUnlocked() const {
    return _d.unlockService && _d.unlockService->IsUnlocked(*this);
}

void SinglePlayerLeaderboardService::Unlock() {
    if (_d.unlockService) _d.unlockService->Unlock(*this);
}

void SinglePlayerLeaderboardService::OnUnlocked() {
    setIsNewlyUnlocked(true);
    if (_d.featureUnlockAnalytics) _d.featureUnlockAnalytics->LogFeatureUnlock(FeatureId);
}

float SinglePlayerLeaderboardService::timeBeforeShowingNextGoalUI() const {
    return _data ? _data->timeBeforeShowingNextGoalUI() : 20.0f;
}

void SinglePlayerLeaderboardService::Reflect(Engine::TypeBuilder<SinglePlayerLeaderboardService>& t) {
    t.Name("SinglePlayerLeaderboardService").Implements<ISinglePlayerLeaderboardService>();
}

} // namespace Vellgate::LiveOps::Progression
