/*
 * Works out a challenge event's attempts, prices, best score and goals from the save record, the
 * settings and the clock. Attempts hang on the UTC day and the best on the active period, and each
 * is stored beside the date it belongs to. Queries compare that date and ignore a stale value,
 * while the writing calls clear it first and then store the new one. The goal queries all start
 * from the best of the active period and walk the goal list in its order, so they rely on that
 * order being right.
 */
#include "liveops/services/events/ChallengeEvent.h"

#include "economy/records/CurrencyItem.h"
#include "engine/base/Errors.h"
#include "liveops/events/ChallengeEventUtility.h"
#include "liveops/events/IChallengeEventSettings.h"
#include "liveops/services/events/CountChallengeEventData.h"
#include "liveops/services/events/TimedChallengeEventData.h"
#include "online/IDateTimeProvider.h"

#include <cstdint>
#include <limits>

namespace Vellgate::LiveOps::Events {

using Core::Util::TimePeriod;
using Engine::DateTime;
using Engine::DateTimeKind;

namespace {

// Dates go into the save marked UTC with the same ticks, so writing them
// never converts them.
DateTime AsUtc(DateTime date) { return DateTime::SpecifyKind(date, DateTimeKind::Utc); }

} // namespace

// The base is initialised before the members, so it gets its copy of data before _data takes the
// pointer over. The goal list holds raw pointers into the data, which _data keeps alive.
template <class T, class TGoal>
ChallengeEvent<T, TGoal>::ChallengeEvent(std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider,
                                         SettingsProvider settingsProvider, SaveProvider saveProvider,
                                         std::shared_ptr<const Data> data)
    : Event(std::move(dateTimeProvider), data, std::move(settingsProvider)), _saveProvider(std::move(saveProvider)),
      _data(std::move(data)) {
    if (!_saveProvider) throw Engine::ArgumentNullError("saveProvider");
    for (const TGoal& goal : _data->goals())
        _goals.push_back(&goal);
}

template <class T, class TGoal>
const IChallengeEventSettings& ChallengeEvent<T, TGoal>::GetChallengeSettings() const {
    // A dynamic_cast of a null pointer gives null, so an absent record ends in the same error as
    // one of the wrong type.
    const auto* settings = dynamic_cast<const IChallengeEventSettings*>(GetSettings());
    if (settings == nullptr)
        throw Engine::InvalidCastError("The settings of the challenge event '" + id() +
                                       "' are not a challenge event's settings record.");
    return *settings;
}

template <class T, class TGoal>
DateTime ChallengeEvent<T, TGoal>::Today() const {
    return AsUtc(dateTimeProvider().utcNow().date());
}

template <class T, class TGoal>
std::string ChallengeEvent<T, TGoal>::newAttemptsReminderKey() const {
    return _data->newAttemptsReminderKey();
}

template <class T, class TGoal>
std::string ChallengeEvent<T, TGoal>::challengeNameKey() const {
    return _data->challengeNameKey();
}

template <class T, class TGoal>
int ChallengeEvent<T, TGoal>::freeAttemptsAmount() const {
    return GetChallengeSettings().freeAttemptsPerDay();
}

template <class T, class TGoal>
bool ChallengeEvent<T, TGoal>::AreAttemptsFromDate(const SaveData& save, DateTime date) {
    return save.attemptDate && *save.attemptDate == date;
}

template <class T, class TGoal>
int ChallengeEvent<T, TGoal>::attemptsMadeToday() const {
    const SaveData& save = _saveProvider();
    return AreAttemptsFromDate(save, Today()) ? save.attempts : 0;
}

// Has to be asked before UpdateEventData or IncrementAttempts, which clear the old count. With 3
// free attempts and 3 saved from yesterday this is true; after UpdateEventData the count is 0, and
// 0 < 3 makes it false.
template <class T, class TGoal>
bool ChallengeEvent<T, TGoal>::attemptsFullyRegained() const {
    const SaveData& save = _saveProvider();
    if (save.attempts < freeAttemptsAmount()) return false;
    return !AreAttemptsFromDate(save, Today());
}

template <class T, class TGoal>
DateTime ChallengeEvent<T, TGoal>::nextAttemptsRefresh() const {
    return Today().AddDays(1);
}

template <class T, class TGoal>
void ChallengeEvent<T, TGoal>::ResetAttemptsIfDateChanged(SaveData& save, DateTime date) const {
    if (AreAttemptsFromDate(save, date)) return;
    // Must come before the count is cleared, as it judges the old day's count. The flag then stays
    // raised until MarkAttemptsImpactPlayed.
    if (save.attempts >= freeAttemptsAmount()) save.ShowPlayAttemptsImpact = true;
    save.attemptDate.reset();
    save.attempts = 0;
}

template <class T, class TGoal>
void ChallengeEvent<T, TGoal>::IncrementAttempts() {
    SaveData& save = _saveProvider();
    // Read once, so the day that is compared and the day that is stamped agree even if midnight
    // passes in between. Stamping before the reset would make yesterday's count pass for today's.
    const DateTime today = Today();
    ResetAttemptsIfDateChanged(save, today);
    save.attemptDate = today;
    // Only a tampered save gets here; the count stays put rather than wrap.
    if (save.attempts < std::numeric_limits<int>::max()) ++save.attempts;
}

template <class T, class TGoal>
bool ChallengeEvent<T, TGoal>::showPlayAttemptsImpact() const {
    return _saveProvider().ShowPlayAttemptsImpact;
}

template <class T, class TGoal>
void ChallengeEvent<T, TGoal>::MarkAttemptsImpactPlayed() {
    _saveProvider().ShowPlayAttemptsImpact = false;
}

// The formula is the sum of base + increment * k for k from 0 to p. With base 5, increment 2 and p
// = 2, first is 15 and steps is 3, giving 15 + 2 * 3 = 21, the same as 5 + 7 + 9.
template <class T, class TGoal>
int ChallengeEvent<T, TGoal>::PaidAttemptPrice(long long paidAttempts, int baseCost, int costIncrement) {
    // Every factor is at most 2^31 and p * (p + 1) / 2 at most 2^61, so
    // each step fits in 64 bits once the sum is checked against the cap.
    constexpr std::int64_t cap = std::numeric_limits<int>::max();
    const std::int64_t p = paidAttempts;
    const std::int64_t first = (p + 1) * baseCost;
    if (first >= cap) return static_cast<int>(cap);
    const std::int64_t steps = p * (p + 1) / 2;
    // Dividing the room left under the cap avoids forming a product that might not fit in 64 bits;
    // the test for 0 keeps the division defined.
    if (costIncrement != 0 && steps > (cap - first) / costIncrement) return static_cast<int>(cap);
    return static_cast<int>(first + costIncrement * steps);
}

template <class T, class TGoal>
std::vector<Economy::CurrencyItem> ChallengeEvent<T, TGoal>::GetAttemptCost() const {
    const int made = attemptsMadeToday();
    const int free = freeAttemptsAmount();
    Economy::CurrencyParameters* currency = _data->runCostCurrency();
    if (made < free || currency == nullptr) return {};
    const IChallengeEventSettings& settings = GetChallengeSettings();
    // Widened before subtracting, so the difference cannot overflow an int. With 3 free attempts
    // and 5 made, paid is 2, the third paid attempt.
    const long long paid = static_cast<long long>(made) - free;
    return {Economy::CurrencyItem(currency,
                                  PaidAttemptPrice(paid, settings.attemptBaseCost(), settings.attemptCostIncrement()))};
}

template <class T, class TGoal>
bool ChallengeEvent<T, TGoal>::IsPersonalBestFromPeriod(const SaveData& save, const TimePeriod& period) {
    return save.periodStart && *save.periodStart == period.start();
}

template <class T, class TGoal>
void ChallengeEvent<T, TGoal>::ResetPersonalBestIfPeriodChanged(SaveData& save, const TimePeriod& period) {
    if (IsPersonalBestFromPeriod(save, period)) return;
    save.periodStart.reset();
    // The zero here is no score: the empty periodStart is what marks the best as absent.
    save.personalBest = T{};
}

// On false, result is set to T{}, which could also be a real score, so callers must go by the
// return value.
template <class T, class TGoal>
bool ChallengeEvent<T, TGoal>::TryGetPersonalBestForActivePeriod(const std::optional<TimePeriod>& period,
                                                                 T& result) const {
    const SaveData& save = _saveProvider();
    if (period && IsPersonalBestFromPeriod(save, *period)) {
        result = save.personalBest;
        return true;
    }
    result = T{};
    return false;
}

template <class T, class TGoal>
bool ChallengeEvent<T, TGoal>::TryGetPersonalBest(T& result) const {
    return TryGetPersonalBestForActivePeriod(GetActivePeriod(), result);
}

template <class T, class TGoal>
std::optional<std::string> ChallengeEvent<T, TGoal>::GetPersonalBest() const {
    T best{};
    if (!TryGetPersonalBest(best)) return std::nullopt;
    // FormatValue comes from a base that depends on T, so it is found only through this->.
    return this->FormatValue(best);
}

template <class T, class TGoal>
void ChallengeEvent<T, TGoal>::UpdateEventData() {
    SaveData& save = _saveProvider();
    ResetAttemptsIfDateChanged(save, Today());
    // Without an active period the old best stays in the save, though TryGetPersonalBest no longer
    // reports it.
    if (const auto period = GetActivePeriod()) ResetPersonalBestIfPeriodChanged(save, *period);
}

template <class T, class TGoal>
bool ChallengeEvent<T, TGoal>::RecordAttempt(T value) {
    const auto period = GetActivePeriod();
    if (!period) return false;
    SaveData& save = _saveProvider();
    // Once a best of another period is cleared, the lookup below finds none and the first score is
    // taken whatever its value.
    ResetPersonalBestIfPeriodChanged(save, *period);
    T best{};
    if (TryGetPersonalBestForActivePeriod(period, best) && !IsBetter(value, best)) return false;
    save.periodStart = AsUtc(period->start());
    save.personalBest = value;
    return true;
}

template <class T, class TGoal>
bool ChallengeEvent<T, TGoal>::IsBetter(T value, T otherValue) const {
    return ChallengeEventUtility::IsBetter(value, otherValue, _data->descendingGoals());
}

template <class T, class TGoal>
std::vector<const IChallengeEventGoal*> ChallengeEvent<T, TGoal>::GetGoals() const {
    return {_goals.begin(), _goals.end()};
}

// As each goal is harder than the one before, the first that beats the best is the nearest still
// open. With goals 10, 20, 30, higher being better, and a best of 20, it is 30, since an equal
// goal counts as reached. Null means all are reached or there are none.
template <class T, class TGoal>
const IChallengeEventGoalOf<T>* ChallengeEvent<T, TGoal>::GetNextGoal() const {
    T best{};
    if (!TryGetPersonalBest(best)) return _goals.empty() ? nullptr : _goals.front();
    for (const auto* goal : _goals)
        if (IsBetter(goal->value(), best)) return goal;
    return nullptr;
}

// Walks from the hardest goal down and returns the first that value meets or beats: for goals 10,
// 20, 30, higher being better, 25 gives 20 and 5 gives null.
template <class T, class TGoal>
const IChallengeEventGoalOf<T>* ChallengeEvent<T, TGoal>::GetGoalForValue(T value) const {
    for (auto it = _goals.rbegin(); it != _goals.rend(); ++it)
        if (!IsBetter((*it)->value(), value)) return *it;
    return nullptr;
}

template <class T, class TGoal>
const IMedal* ChallengeEvent<T, TGoal>::GetEarnedMedal() const {
    T best{};
    if (!TryGetPersonalBest(best)) return nullptr;
    const IChallengeEventGoalOf<T>* reached = nullptr;
    for (const auto* goal : _goals) {
        // Later goals are harder still, so the walk can stop at the first one not reached.
        if (IsBetter(goal->value(), best)) break;
        reached = goal;
    }
    return reached ? reached->medal() : nullptr;
}

// Measures progress within the current step, not over the whole ladder. With a worst value of 0,
// goals 10, 20, 30 and a best of 15, the first goal is passed and from becomes 10, so the step
// measured is 10 to 20.
template <class T, class TGoal>
float ChallengeEvent<T, TGoal>::GetProgress() const {
    T best{};
    if (!TryGetPersonalBest(best)) return 0.0f;
    T from = _data->worstValue();
    // A best below the starting value would lie outside the first step, so it counts as no
    // progress.
    if (IsBetter(from, best)) return 0.0f;
    for (const auto* goal : _goals) {
        if (IsBetter(goal->value(), best)) return this->GetProgress(best, from, goal->value());
        from = goal->value();
    }
    return 1.0f;
}

// The member bodies live in this source file, so each score and goal pairing must be instantiated
// here; a new one without its line would fail to link.
template class ChallengeEvent<int, CountChallengeEventGoal>;
template class ChallengeEvent<float, TimedChallengeEventGoal>;

} // namespace Vellgate::LiveOps::Events
