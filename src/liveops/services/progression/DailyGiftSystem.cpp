/*
 * Rolls a week of gifts into the save and pays them out day by day. The saved entries hold the
 * truth; _week is a view over them, pairing each position with a loot rebuilt from the table's
 * kinds. Creation either rolls a new week or loads the stored one, and both paths end by
 * rebuilding all seven days. A claim passes through TryClaimDailyGift to Payout, at once for today
 * or from a video's callback for an earlier day. _weekToken ties such a callback to the week it
 * was requested in.
 */
#include "liveops/services/progression/DailyGiftSystem.h"

#include "analytics/IDailyMenuAnalytics.h"
#include "analytics/IFeatureUnlockAnalytics.h"
#include "core/logging/Log.h"
#include "core/util/IsolatedRandomStream.h"
#include "core/util/LocalDay.h"
#include "economy/LootParameters.h"
#include "economy/RequiredArgument.h"
#include "economy/UnlockAsset.h"
#include "economy/conditions/ConditionDataAsset.h"
#include "economy/conditions/ICondition.h"
#include "economy/records/IUnlockService.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/ChangeableDailyGiftData.h"
#include "liveops/services/progression/DailyGiftLootTable.h"
#include "liveops/services/progression/DailyGiftParameters.h"
#include "onboarding/OnboardingSaveKey.h"
#include "online/IDateTimeProvider.h"
#include "persistence/save/ISaveGame.h"
#include "shop/IAdSystem.h"

#include <fmt/format.h>

namespace Vellgate::LiveOps::Progression {

using Core::Util::LocalDay;

namespace {

const Core::Logging::Log& GiftLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("DailyGiftSystem");
    return *log;
}

} // namespace

// Reads through to the saved list on each call, so there is no second copy of the flag to keep in
// step. A day not yet bound, or past the end of the list, reads as unclaimed.
bool DailyGiftRuntimeData::claimed() const {
    if (!save || index < 0 || static_cast<std::size_t>(index) >= save->entries().size()) return false;
    return save->entries()[static_cast<std::size_t>(index)].claimed;
}

void DailyGiftRuntimeData::setClaimed(bool value) const {
    if (!save || index < 0 || static_cast<std::size_t>(index) >= save->entries().size()) return;
    save->entries()[static_cast<std::size_t>(index)].claimed = value;
}

DailyGiftSystem::DailyGiftSystem(std::shared_ptr<DailyGiftLootTable> lootTable,
                                 std::shared_ptr<DailyGiftParameters> parameters, Dependencies dependencies)
    : _lootTable(Economy::Required(std::move(lootTable), "lootTable")),
      _parameters(Economy::Required(std::move(parameters), "parameters")), _d(std::move(dependencies)) {
    // These checks must precede the refresh below, which already reads both the save and the
    // clock.
    if (!_d.saveGame) throw Engine::ArgumentNullError("saveGame");
    if (!_d.dateTimeProvider) throw Engine::ArgumentNullError("dateTimeProvider");
    // An ended week is replaced outright, so its entries are not loaded first. Otherwise an empty
    // list means that no gifts are stored yet, and a week is rolled even though the expiry has not
    // passed.
    if (RefreshRewardsIfNeeded()) return;
    if (save().entries().empty()) RefreshRewards();
    else LoadStoredWeek();
}

ChangeableDailyGiftData& DailyGiftSystem::save() const { return _d.saveGame->dailyGift(); }

// Built on first use and then kept, so kinds added to the table later are not seen. If two kinds
// share an id, the later one in the table wins.
const std::map<std::string, Economy::LootParameters*>& DailyGiftSystem::lootParamLookup() const {
    if (!_lookupBuilt) {
        _lookupBuilt = true;
        for (auto* kind : _lootTable->allLoot())
            if (kind) _lootParamLookup[kind->serializableId()] = kind;
    }
    return _lootParamLookup;
}

Economy::SerializableLoot DailyGiftSystem::RollEntry(int weekday) {
    const std::optional<Economy::Loot> loot = _lootTable->Roll(weekday);
    if (!loot) {
        GiftLog().Error(
            fmt::format("The daily gift table rolled nothing for weekday {0}; that day has no gift", weekday));
        // The caller stores this blank entry too, so that positions in the list keep matching
        // weekdays.
        return {};
    }
    return loot->Serializable();
}

// Needs the saved list to hold an entry at this position already; both callers fill the list
// first. The loot stays empty when the stored id matches no kind in the table or the amount is
// below 1, which makes the day unclaimable.
void DailyGiftSystem::RebuildDay(int day) {
    DailyGiftRuntimeData& runtime = _week[static_cast<std::size_t>(day)];
    runtime.save = &save();
    runtime.index = day;
    runtime.loot.reset();
    const DailyGiftDataEntry& entry = save().entries()[static_cast<std::size_t>(day)];
    const auto& lookup = lootParamLookup();
    const auto found = lookup.find(entry.loot.lootParameterId);
    if (found != lookup.end() && entry.loot.amount >= 1) runtime.loot.emplace(found->second, entry.loot.amount);
}

void DailyGiftSystem::RefreshRewards() {
    const Engine::DateTime now = _d.dateTimeProvider->now();
    const Engine::DateTime expiry = LocalDay::NextMonday(now);
    std::vector<DailyGiftDataEntry> entries;
    {
        // The stream takes the expiry's ticks rather than the current time, so its seed is the
        // same whenever in the week the roll happens. The block ends the stream before the save is
        // touched.
        const Core::Util::IsolatedRandomStream stream(expiry.ticks());
        for (int day = 0; day < DaysInWeek; ++day)
            entries.push_back({RollEntry(day), false});
    }
    ChangeableDailyGiftData& record = save();
    record.entries() = std::move(entries);
    record.setExpireTime(expiry);
    record.setDailyGiftWeekSeen(false);
    // The new week has had no day shown yet, so the index remembered from the old week is dropped.
    _currentTodayIndexShown = -1;
    // Replacing the only shared owner expires the weak pointers held by pending video callbacks,
    // so a video begun for the old week cannot pay a gift of the new one.
    _weekToken = std::make_shared<int>(0);
    for (int day = 0; day < DaysInWeek; ++day)
        RebuildDay(day);
}

// Repairs the stored week in place and leaves its expiry and seen flag alone. Days are visited in
// order, so a short list grows at the right positions: with five entries, days 5 and 6 are
// appended.
void DailyGiftSystem::LoadStoredWeek() {
    const Core::Util::IsolatedRandomStream stream(save().expireTime().ticks());
    auto& entries = save().entries();
    const auto& lookup = lootParamLookup();
    for (int day = 0; day < DaysInWeek; ++day) {
        const auto position = static_cast<std::size_t>(day);
        if (position >= entries.size()) {
            // A week stored short: the missing days are rolled.
            entries.push_back({RollEntry(day), false});
        } else {
            const auto& stored = entries[position].loot;
            const auto found = lookup.find(stored.lootParameterId);
            // Replacing the whole entry also clears its claimed flag, so the newly rolled gift can
            // be claimed even if the old one had been.
            if (found == lookup.end() || stored.amount < 1) entries[position] = {RollEntry(day), false};
        }
    }
    // Runs after the repair loop because RebuildDay reads the final stored entries.
    for (int day = 0; day < DaysInWeek; ++day)
        RebuildDay(day);
}

bool DailyGiftSystem::RefreshRewardsIfNeeded() {
    if (!LocalDay::HasPassed(save().expireTime(), _d.dateTimeProvider->now())) return false;
    RefreshRewards();
    return true;
}

// Monday is 0 and Sunday 6, matching the positions in _week and the table's budgets.
int DailyGiftSystem::GetTodayIndex() const { return LocalDay::WeekdayIndex(_d.dateTimeProvider->now()); }

// The pointer leads into _week, so it holds only until that day is rebuilt; a day out of range or
// without a gift gives null.
const Economy::Loot* DailyGiftSystem::GetGiftAt(int day) const {
    if (day < 0 || day >= DaysInWeek) return nullptr;
    const auto& loot = _week[static_cast<std::size_t>(day)].loot;
    return loot ? &*loot : nullptr;
}

bool DailyGiftSystem::IsGiftClaimed(int day) const {
    return day >= 0 && day < DaysInWeek && _week[static_cast<std::size_t>(day)].claimed();
}

// The coming midnight on the provider's clock: on Wednesday at 15:30 this is Thursday 00:00.
Engine::DateTime DailyGiftSystem::nextPayout() const { return _d.dateTimeProvider->now().date().AddDays(1); }

Engine::DateTime DailyGiftSystem::expireTime() const { return save().expireTime(); }

bool DailyGiftSystem::firstDailyGiftCollected() const { return save().firstDailyGiftCollected(); }

bool DailyGiftSystem::dailyGiftWeekSeen() const { return save().dailyGiftWeekSeen(); }

void DailyGiftSystem::setDailyGiftWeekSeen(bool value) { save().setDailyGiftWeekSeen(value); }

// Indexes _week without a range check, so callers must pass a day from 0 to 6.
bool DailyGiftSystem::Claimable(int day) const {
    const DailyGiftRuntimeData& gift = _week[static_cast<std::size_t>(day)];
    return gift.loot.has_value() && !gift.claimed();
}

bool DailyGiftSystem::isDailyGiftAvailable() const {
    // Counts earlier unclaimed days as well as today: on Wednesday, index 2, days 0 to 2 are
    // checked.
    const int last = std::min(DaysInWeek, GetTodayIndex() + 1);
    for (int day = 0; day < last; ++day)
        if (Claimable(day)) return true;
    return false;
}

bool DailyGiftSystem::isTodayDailyGiftAvailable() const { return Claimable(GetTodayIndex()); }

bool DailyGiftSystem::isUnlocked() const {
    // Asking may itself unlock the feature and log it, since the condition is evaluated here
    // rather than pushed by an event.
    const_cast<DailyGiftSystem*>(this)->RefreshUnlockStatus();
    return _parameters->unlock && _d.unlockService && _d.unlockService->IsUnlocked(*_parameters->unlock);
}

void DailyGiftSystem::RefreshUnlockStatus() {
    Economy::UnlockAsset* unlock = _parameters->unlock;
    // Leaving early once unlocked keeps later queries from logging the unlock again.
    if (!unlock || !_d.unlockService || _d.unlockService->IsUnlocked(*unlock)) return;
    const auto* condition = _parameters->unlockCondition ? _parameters->unlockCondition->condition().get() : nullptr;
    if (!condition || !condition->isFulfilled()) return;
    if (_d.featureUnlockAnalytics) _d.featureUnlockAnalytics->LogFeatureUnlock(DailyGiftAnalyticsName);
    _d.unlockService->Unlock(*unlock);
}

// The day must be Claimable, since the loot is dereferenced unchecked. The flag is set after the
// payout, so an exception from CheckPayout or the payout leaves the day unclaimed.
std::optional<Economy::Loot> DailyGiftSystem::Payout(int day, bool usedAd) {
    const DailyGiftRuntimeData& gift = _week[static_cast<std::size_t>(day)];
    gift.loot->CheckPayout();
    std::optional<Economy::Loot> paid = gift.loot->Payout(Source);
    gift.setClaimed(true);
    save().setFirstDailyGiftCollected(true);
    if (_parameters->dailyGoalsSaveKey) _parameters->dailyGoalsSaveKey->setCompleted(true);
    if (paid && _d.celebrate) _d.celebrate(*paid);
    if (_d.dailyMenuAnalytics) {
        std::vector<Analytics::IDailyMenuAnalytics::DailyGiftDay> days;
        // Gathered after setClaimed, so the report already shows this day as claimed.
        for (const auto& entry : _week)
            days.push_back({entry.claimed(), entry.loot ? entry.loot->ToString() : std::string()});
        _d.dailyMenuAnalytics->LogDailyGiftClaimed(day, days, GetTodayIndex(), usedAd);
    }
    return paid;
}

void DailyGiftSystem::TryClaimDailyGift(int rewardDayIndex, ClaimResultDelegate claimResult) {
    // Captures claimResult by reference, so this helper serves only the answers given before the
    // method returns; the video callback copies the delegate instead. The loot pointer handed over
    // is good only during the call.
    const auto result = [&claimResult](const std::optional<Economy::Loot>& paid) {
        if (claimResult) claimResult(paid ? &*paid : nullptr);
    };
    const int today = GetTodayIndex();
    // The range tests come before Claimable, which does not check its index. With today at 2, day
    // 2 is free, days 0 and 1 need a video, and day 3 is refused.
    if (rewardDayIndex < 0 || rewardDayIndex >= DaysInWeek || rewardDayIndex > today || !Claimable(rewardDayIndex)) {
        result(std::nullopt);
        return;
    }
    if (rewardDayIndex < today) {
        if (!_d.adSystem) {
            result(std::nullopt);
            return;
        }
        // The video may end much later, or report twice: it pays only for
        // the week it was asked in, while that week runs and the day is
        // still unclaimed.
        std::weak_ptr<int> week = _weekToken;
        _d.adSystem->TryPlayVideo(Source, [this, week, rewardDayIndex, claimResult](bool watched) {
            // The token is tested first: if the system has been destroyed, its token is gone too,
            // and the short circuits here and below keep this from being used.
            const bool current =
                !week.expired() && !LocalDay::HasPassed(save().expireTime(), _d.dateTimeProvider->now());
            std::optional<Economy::Loot> paid;
            if (watched && current && Claimable(rewardDayIndex)) paid = Payout(rewardDayIndex, true);
            if (claimResult) claimResult(paid ? &*paid : nullptr);
        });
        return;
    }
    const std::optional<Economy::Loot> paid = Payout(rewardDayIndex, false);
    // The claimant hears the result before the subscribers of onCurrentDayClaimed; the video path
    // does not publish that event.
    result(paid);
    _currentDayClaimed.Publish();
}

void DailyGiftSystem::Reflect(Engine::TypeBuilder<DailyGiftSystem>& t) {
    t.Name("DailyGiftSystem").Implements<IDailyGiftSystem>();
}

} // namespace Vellgate::LiveOps::Progression
