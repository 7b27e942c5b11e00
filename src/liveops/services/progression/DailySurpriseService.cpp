/*
 * Pays a series of surprises one at a time, with a wait until the next UTC midnight after each
 * claim. _rewards holds the reward chosen for each designer day, main or fallback, and is rebuilt
 * at creation, when a character is unlocked and after a claim. The saved completion map decides
 * which reward is next, while the saved end time decides when it opens. TryClaim brings these
 * together, and the unlock state is brought up to date whenever it is queried.
 */
#include "liveops/services/progression/DailySurpriseService.h"

#include "analytics/IFeatureUnlockAnalytics.h"
#include "core/logging/Log.h"
#include "crew/ICharacterDataService.h"
#include "economy/LootParameters.h"
#include "economy/UnlockAsset.h"
#include "economy/records/IUnlockService.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "level/generation/TutorialData.h"
#include "level/generation/TutorialDataExtensions.h"
#include "level/generation/TutorialProvider.h"
#include "liveops/services/progression/DailySurpriseData.h"
#include "liveops/services/progression/DailySurpriseReward.h"
#include "online/IDateTimeProvider.h"
#include "persistence/save/ChangeableDailySurpriseData.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/ISaveGame.h"

namespace Vellgate::LiveOps::Progression {

namespace {

const Core::Logging::Log& SurpriseLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("DailySurpriseService");
    return *log;
}

} // namespace

DailySurpriseService::DailySurpriseService(Dependencies dependencies) : _d(std::move(dependencies)) {
    if (!_d.saveGame) throw Engine::ArgumentNullError("saveGame");
    if (!_d.data) throw Engine::ArgumentNullError("data");
    if (!_d.dateTimeProvider) throw Engine::ArgumentNullError("dateTimeProvider");
    // Comes after the null checks because it reads both the designer data and the save.
    BuildSeries();
    if (_d.characters)
        _characterUnlocked = _d.characters->onCharacterUnlocked().Subscribe(
            [this](const Crew::ICharacterDataService&, const Crew::CharacterUnlockedEventArgs&) { BuildSeries(); });
}

Persistence::Save::ChangeableDailySurpriseData& DailySurpriseService::save() const {
    return _d.saveGame->dailySurprise();
}

// Adds one element per designer day, null when the day has no reward, so an index in _rewards
// stays the day's position.
void DailySurpriseService::BuildSeries() {
    _rewards.clear();
    for (const DailySurpriseDay& day : _d.data->dailySurpriseDays) {
        const DailySurpriseReward* chosen = day.reward;
        const Economy::LootParameters* kind = day.reward ? day.reward->reward.parameters() : nullptr;
        // A day already claimed keeps what it paid: the character it
        // unlocked must not turn the day into its fallback, paid again.
        const bool claimed = day.reward && IsSurpriseClaimed(*day.reward);
        // The fallback needs a main reward that has loot parameters, is unclaimed and can no
        // longer be paid; otherwise the main reward stands.
        if (kind && !claimed && !kind->canBePayedOut() && day.fallbackReward) chosen = day.fallbackReward;
        _rewards.push_back(chosen);
    }
}

bool DailySurpriseService::IsSurpriseClaimed(std::string_view id) const {
    const auto& completed = save().completedRewards();
    const auto found = completed.find(std::string(id));
    // An id stored with false counts as unclaimed, the same as an id that is absent.
    return found != completed.end() && found->second;
}

bool DailySurpriseService::IsSurpriseClaimed(const DailySurpriseReward& surprise) const {
    return IsSurpriseClaimed(surprise.id);
}

// Takes the first unclaimed reward and skips days without one: for claimed, null, unclaimed it
// answers 2. The answer -1 means that the series is finished.
int DailySurpriseService::GetNextRewardIndex() const {
    for (std::size_t i = 0; i < _rewards.size(); ++i)
        if (_rewards[i] && !IsSurpriseClaimed(*_rewards[i])) return static_cast<int>(i);
    return -1;
}

const DailySurpriseReward* DailySurpriseService::GetNextReward() const {
    const int index = GetNextRewardIndex();
    return index < 0 ? nullptr : _rewards[static_cast<std::size_t>(index)];
}

bool DailySurpriseService::AnyLeft() const { return GetNextRewardIndex() >= 0; }

// Answers a day counted from 1, unlike the index above, and -1 when nothing matches. It compares
// the parameters by address within the chosen series, so a main reward replaced by its fallback is
// not found.
int DailySurpriseService::GetDayFromParameter(const Economy::LootParameters* loot) const {
    if (!loot) return -1;
    for (std::size_t i = 0; i < _rewards.size(); ++i)
        if (_rewards[i] && _rewards[i]->reward.parameters() == loot) return static_cast<int>(i) + 1;
    return -1;
}

bool DailySurpriseService::PrimaryTutorialCompleted() const {
    const Level::Generation::TutorialData* tutorial =
        _d.tutorialProvider ? _d.tutorialProvider->primaryTutorialData() : nullptr;
    // Without a provider or a primary tutorial there is nothing to wait for, so the step counts as
    // completed.
    return !tutorial || Level::Generation::TutorialDataExtensions::IsCompleted(*tutorial);
}

void DailySurpriseService::RefreshUnlockStatus() {
    Economy::UnlockAsset* unlock = _d.data->unlock;
    if (!unlock || !_d.unlockService || _d.unlockService->IsUnlocked(*unlock)) return;
    if (!PrimaryTutorialCompleted()) return;
    // With the default of 3, two total runs keep the feature locked and the third lets it unlock.
    if (_d.saveGame->stats().totalRuns() < _d.data->runsForDailySurpriseUnlock) return;
    _d.unlockService->Unlock(*unlock);
    // Clearing the end time makes the first surprise available at once, because newSurprise treats
    // a missing time as already reached.
    save().setEndTime(std::nullopt);
    if (_d.featureUnlockAnalytics) _d.featureUnlockAnalytics->LogFeatureUnlock(DailySurpriseAnalyticsName);
}

bool DailySurpriseService::isUnlocked() const {
    // A query can therefore unlock the feature, clear the end time and log the unlock.
    const_cast<DailySurpriseService*>(this)->RefreshUnlockStatus();
    return _d.data->unlock && _d.unlockService && _d.unlockService->IsUnlocked(*_d.data->unlock);
}

bool DailySurpriseService::isActive() const { return isUnlocked() && AnyLeft(); }

Engine::DateTime DailySurpriseService::endTime() const {
    const std::optional<Engine::DateTime> stored = save().endTime();
    return stored ? *stored : _d.dateTimeProvider->utcNow();
}

bool DailySurpriseService::newSurprise() const {
    if (!isActive()) return false;
    const std::optional<Engine::DateTime> stored = save().endTime();
    // At exactly the stored time the surprise is already open, as only a later end time blocks it.
    return !stored || !(stored->ToUniversalTime() > _d.dateTimeProvider->utcNow());
}

const DailySurpriseReward* DailySurpriseService::TryClaim() {
    if (!newSurprise()) return nullptr;
    // Points to the designer data's reward, not into _rewards, so it stays valid when the series
    // is rebuilt during the payout or below.
    const DailySurpriseReward* next = GetNextReward();
    if (!next || IsSurpriseClaimed(*next)) return nullptr;
    // Tested after newSurprise, so the error is logged only when a surprise was really ready to
    // claim.
    if (_d.isInRun && _d.isInRun()) {
        SurpriseLog().Error("A daily surprise cannot be claimed during a run; claim it from the menu");
        return nullptr;
    }
    next->reward.Payout(Source);
    save().completedRewards()[next->id] = true;
    // The payout may have unlocked the day's character (and so rebuilt the
    // series before the day was recorded): build it again with the day done.
    BuildSeries();
    if (AnyLeft()) {
        // The wait runs to the next UTC midnight, not for 24 hours: a claim at 23:50 UTC opens the
        // next surprise ten minutes later. After the last reward the end time is left as it was,
        // since isActive is false by then.
        const Engine::DateTime now = _d.dateTimeProvider->utcNow().ToUniversalTime();
        save().setEndTime(Engine::DateTime::SpecifyKind(now.AddDays(1).date(), Engine::DateTimeKind::Utc));
    }
    if (_d.rebuildRun) _d.rebuildRun();
    return next;
}

void DailySurpriseService::Reflect(Engine::TypeBuilder<DailySurpriseService>& t) {
    t.Name("DailySurpriseService").Implements<IDailySurpriseService>();
}

} // namespace Vellgate::LiveOps::Progression
