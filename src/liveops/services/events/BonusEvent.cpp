/*
 * Runs a bonus event: counts progress within a period, reports the state of each reward tier and
 * pays a tier once. The tiers come from the shared, read-only event data, while progress and
 * claims live in the save that the save provider returns. The progress, state, claim and update
 * methods first call ResetEventIfDataIsOutdated, so numbers from an earlier period are dropped
 * before they are read or added to.
 */
#include "liveops/services/events/BonusEvent.h"

#include "analytics/IBonusEventAnalytics.h"
#include "core/logging/Log.h"
#include "economy/Loot.h"
#include "economy/conditions/ICondition.h"
#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"
#include "liveops/events/ChangeableBonusEventSaveData.h"
#include "liveops/services/events/BonusEventData.h"

#include <algorithm>

namespace Vellgate::LiveOps::Events {

namespace {

const std::shared_ptr<Core::Logging::Log>& BonusEventLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("BonusEvent");
    return log;
}

// Lets the null check run inside the initializer list, before the base class receives the data.
std::shared_ptr<const BonusEventData> RequiredData(std::shared_ptr<const BonusEventData> data) {
    if (!data) throw Engine::ArgumentNullError("bonusEventData");
    return data;
}

} // namespace

// The base gets a copy of the data pointer and only then is the parameter moved into _data; bases
// are initialised before members, so the copy is never taken from a moved-from pointer.
BonusEvent::BonusEvent(std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider,
                       std::shared_ptr<const BonusEventData> bonusEventData, SaveProvider saveData,
                       SettingsProvider settingsProvider,
                       std::shared_ptr<Analytics::IBonusEventAnalytics> bonusEventAnalytics,
                       CompletedNotice completedNotice)
    : Event(std::move(dateTimeProvider), RequiredData(bonusEventData), std::move(settingsProvider)),
      _data(std::move(bonusEventData)), _saveData(std::move(saveData)), _analytics(std::move(bonusEventAnalytics)),
      _completedNotice(std::move(completedNotice)) {
    if (!_saveData) throw Engine::ArgumentNullError("saveData");
    if (!_analytics) throw Engine::ArgumentNullError("bonusEventAnalytics");
    const auto& tiers = _data->rewards();
    if (tiers.empty()) throw Engine::InvalidOperationError("Sequence contains no elements");
    // The tiers needn't be sorted: requirements of 10, 50 and 30 give a maximum of 50. An empty
    // list has no maximum, hence the throw above.
    _maxProgress = std::max_element(tiers.begin(), tiers.end(), [](const auto& a, const auto& b) {
                       return a.progressRequired() < b.progressRequired();
                   })->progressRequired();
}

BonusEvent::BonusEvent(Parts parts)
    : BonusEvent(std::move(parts.dateTimeProvider), std::move(parts.bonusEventData), std::move(parts.saveData),
                 std::move(parts.settingsProvider), std::move(parts.bonusEventAnalytics),
                 std::move(parts.completedNotice)) {}

std::string BonusEvent::endsSoonReminderKey() const { return _data->endsSoonReminderKey(); }

std::string BonusEvent::missingEventProgressText() const { return _data->missingEventProgressText(); }

const std::vector<BonusEventReward>& BonusEvent::rewards() const { return _data->rewards(); }

// The ratio is not capped: 60 of 50 gives 1.2, while the label text stops at "50/50".
float BonusEvent::GetProgress() const {
    ResetEventIfDataIsOutdated();
    return static_cast<float>(_saveData().progressInPeriod()) / static_cast<float>(_maxProgress);
}

std::string BonusEvent::GetProgressLabelText() const {
    ResetEventIfDataIsOutdated();
    return Engine::Format("{0}/{1}", std::min(_saveData().progressInPeriod(), _maxProgress), _maxProgress);
}

// An unknown id throws here, whereas ClaimReward logs it and returns.
BonusEventRewardState BonusEvent::GetRewardState(std::string_view rewardId) const {
    ResetEventIfDataIsOutdated();
    for (const BonusEventReward& reward : _data->rewards())
        if (reward.id() == rewardId) return StateOf(reward);
    throw Engine::ArgumentError("No reward was found with id " + std::string(rewardId));
}

// Claimed is tested first, since a claimed tier normally still meets its requirement and would
// otherwise read as claimable again. Reaching the requirement exactly is enough.
BonusEventRewardState BonusEvent::StateOf(const BonusEventReward& reward) const {
    const ChangeableBonusEventSaveData& save = _saveData();
    if (save.IsRewardClaimed(reward.id())) return BonusEventRewardState::Completed;
    if (save.progressInPeriod() >= reward.progressRequired()) return BonusEventRewardState::Claimable;
    return BonusEventRewardState::Locked;
}

// The caller's reward only supplies the id; what is paid and logged comes from the matching tier
// in the event data.
void BonusEvent::ClaimReward(const BonusEventReward& reward) {
    ResetEventIfDataIsOutdated();
    const auto& tiers = _data->rewards();
    const auto tier = std::find_if(tiers.begin(), tiers.end(), [&](const auto& t) { return t.id() == reward.id(); });
    if (tier == tiers.end()) {
        BonusEventLog()->Error("No reward was found with id " + reward.id() + " in " + id() + "; nothing is paid");
        return;
    }
    // Only a reached, unclaimed tier of the running period pays: a popup
    // left open across a moved period, or a second tap, pays nothing.
    const BonusEventRewardState state = StateOf(*tier);
    if (state != BonusEventRewardState::Claimable) {
        BonusEventLog()->Error("The reward " + tier->id() + " of " + id() + " is not claimable (" +
                               (state == BonusEventRewardState::Completed ? "claimed already" : "not reached") +
                               "); nothing is paid");
        return;
    }
    // The claim is recorded before the payout, so a repeated call finds the tier claimed and pays
    // nothing.
    if (!_saveData().TrySetRewardClaimed(tier->id())) return;
    Economy::LootExtensions::Payout(tier->rewards(), "Bonus Event: " + id());
    _analytics->LogBonusEventRewardClaimed(*this, static_cast<int>(tier - tiers.begin()), tier->progressRequired(),
                                           _data->progressType());
}

// progress is an amount to add, not a new total. It counts only while the condition exists and is
// fulfilled and a period is active; otherwise the save keeps its value.
void BonusEvent::UpdateProgress(int progress, bool logProgress) {
    ResetEventIfDataIsOutdated();
    const Economy::Conditions::ICondition* condition = _data->conditionToProgress();
    if (!condition || !condition->isFulfilled()) return;
    if (!GetActivePeriod()) return;
    ChangeableBonusEventSaveData& save = _saveData();
    const int old = save.progressInPeriod();
    const int now = old + progress;
    save.setProgressInPeriod(now);
    // Fires only on the step that crosses the maximum: with a maximum of 50, going from 40 to 55
    // notifies, and from 55 to 60 does not.
    if (now >= _maxProgress && old < _maxProgress && _completedNotice) _completedNotice(titleKey());
    if (logProgress) _analytics->LogBonusEventProgress(*this, now, _data->progressType());
}

// Const because only the save behind the provider changes, not this object. A save without a stamp
// is reset, and so is one whose stamp differs from the active period's start. With no active
// period a stamped save is left alone, so its progress stays readable until another period begins.
void BonusEvent::ResetEventIfDataIsOutdated() const {
    ChangeableBonusEventSaveData& save = _saveData();
    const std::optional<Engine::DateTime> saved = save.periodStartOnLastSave();
    const auto period = GetActivePeriod();
    const bool outdated = !saved || (period && period->start().ticks() != saved->ticks());
    if (!outdated) return;
    save.setProgressInPeriod(0);
    save.ResetClaimedRewards();
    // The stamp ties the emptied save to this period; without it the next call would reset the
    // progress again.
    if (period) save.setPeriodStartOnLastSave(Engine::DateTime(period->start().ticks(), Engine::DateTimeKind::Utc));
}

} // namespace Vellgate::LiveOps::Events
