#pragma once
// The generic challenge event (IChallengeEventOf<T>) over the event base:
// attempts per UTC day, their price, the personal best of the active period
// and the goals' medals and progress. The score kinds (CountChallengeEvent,
// TimedChallengeEvent) add the score's text and progress; the three
// challenge kinds add their name and run mode.
//
// The event keeps no state besides its goal list: every answer is worked
// out from the trusted clock's utcNow, the settings provider's record and
// the save provider's record, each asked afresh on every call, so a new
// download or a newly loaded save counts at once.
//
// - Day: today is utcNow cut to 00:00 UTC (the device's time zone plays no
//   part). attemptsMadeToday is the saved count while its attemptDate is
//   today, else 0 (reading changes nothing). IncrementAttempts first
//   restarts a count of another day (raising ShowPlayAttemptsImpact when
//   that day's free attempts had been used up), then stamps today and
//   counts one; UpdateEventData does the restart alone.
//   attemptsFullyRegained looks at the count before that restart: true
//   when it holds at least the free attempts and is not today's. A network
//   clock corrected backwards across midnight restarts the count too.
// - Price: the first freeAttemptsPerDay attempts of a day and every attempt
//   of an event without a run-cost currency are free (empty); the p-th paid
//   one (p from 0) costs (p + 1) * base + increment * p * (p + 1) / 2 of
//   that currency: 5, 12, 21, 32, ... with base 5 and increment 2. The
//   price is worked out in 64 bits and held at INT32_MAX, which no wallet
//   can pay, instead of overflowing.
// - Best: the saved best counts only while its periodStart is the active
//   period's start (compared by ticks). RecordAttempt stores a score better
//   than it (an equal one is not) or the first of a new period; with no
//   active period it stores nothing. Dates are stored marked UTC.
// - Goals: in data order, which the data's validation requires to rise one
//   medal tier per goal with each value better (IsBetter) than the last.
//
// Fails: made without a clock, settings provider, save provider or data,
// ArgumentNullError naming it; a settings record that is not a challenge
// event's (or none), InvalidCastError naming the event on each query that
// needs the attempt rules (the periods read such a record as Event does).

#include "liveops/events/ChallengeEventSaveData.h"
#include "liveops/events/IChallengeEventData.h"
#include "liveops/events/IChallengeEventOf.h"
#include "liveops/services/events/Event.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vellgate::LiveOps::Events {

class IChallengeEventSettings;

template <class T, class TGoal>
class ChallengeEvent : public Event, public virtual IChallengeEventOf<T> {
public:
    using Score = T;
    using Goal = TGoal;
    using Data = IChallengeEventData<T, TGoal>;
    using SaveData = ChallengeEventSaveData<T>;
    // The event's record in the save; asked on every use, never kept.
    using SaveProvider = std::function<SaveData&()>;

    ChallengeEvent(std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider, SettingsProvider settingsProvider,
                   SaveProvider saveProvider, std::shared_ptr<const Data> data);

    std::string newAttemptsReminderKey() const override;
    int freeAttemptsAmount() const override;
    int attemptsMadeToday() const override;
    Engine::DateTime nextAttemptsRefresh() const override;
    std::vector<const IChallengeEventGoal*> GetGoals() const override;
    std::optional<std::string> GetPersonalBest() const override;
    const IMedal* GetEarnedMedal() const override;
    std::vector<Economy::CurrencyItem> GetAttemptCost() const override;
    float GetProgress() const override;
    using IChallengeEventOf<T>::GetProgress;
    bool showPlayAttemptsImpact() const override;
    void MarkAttemptsImpactPlayed() override;
    void UpdateEventData() override;
    void IncrementAttempts() override;
    std::string challengeNameKey() const override;
    bool attemptsFullyRegained() const override;

    bool RecordAttempt(T value) override;
    std::vector<const IChallengeEventGoalOf<T>*> GetTypedGoals() const override { return _goals; }
    const IChallengeEventGoalOf<T>* GetNextGoal() const override;
    const IChallengeEventGoalOf<T>* GetGoalForValue(T value) const override;
    bool IsBetter(T value, T otherValue) const override;
    bool TryGetPersonalBest(T& result) const override;

    // The price of the p-th paid attempt of a day (p from 0), held at
    // INT32_MAX.
    static int PaidAttemptPrice(long long paidAttempts, int baseCost, int costIncrement);

protected:
    const Data& challengeData() const { return *_data; }

private:
    const IChallengeEventSettings& GetChallengeSettings() const;
    Engine::DateTime Today() const;
    static bool IsPersonalBestFromPeriod(const SaveData& save, const Core::Util::TimePeriod& period);
    static void ResetPersonalBestIfPeriodChanged(SaveData& save, const Core::Util::TimePeriod& period);
    static bool AreAttemptsFromDate(const SaveData& save, Engine::DateTime date);
    void ResetAttemptsIfDateChanged(SaveData& save, Engine::DateTime date) const;
    bool TryGetPersonalBestForActivePeriod(const std::optional<Core::Util::TimePeriod>& period, T& result) const;

    SaveProvider _saveProvider;
    std::shared_ptr<const Data> _data;
    std::vector<const IChallengeEventGoalOf<T>*> _goals;
};

} // namespace Vellgate::LiveOps::Events
