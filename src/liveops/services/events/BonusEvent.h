#pragma once
// The base of the six bonus events: while a period of its schedules runs,
// ordinary play adds to a counter (what counts is each kind's own), and
// every reward tier whose requirement is reached can be claimed once for
// its loot. Progress and claims belong to one period: the record names the
// start of the period it was made in, and every operation first empties
// it when the event has an active period with another start (a moved end
// keeps it; with no period running the last period's record stays
// visible). Progress outside a running period, or while the data's
// condition does not hold, is dropped.
//
// Crossing the largest requirement queues the completed slide-in once (the
// notice handed in, with the event's title key). Claims pay each loot of
// the tier with the source "Bonus Event: {id}" and are then reported; a
// tier is paid only while it is Claimable, so a tier claimed already, one
// not yet reached or one of a period that has since been replaced pays
// nothing (logged). Nothing here writes the save: the record changes in
// memory and is written at the game's save points, with the wallet's.
//
// Fails: made without a clock, data, save, settings provider or analytics,
// ArgumentNullError naming it; data without tiers, InvalidOperationError
// "Sequence contains no elements"; GetRewardState of an unknown tier id,
// ArgumentError "No reward was found with id {id}".

#include "liveops/events/IBonusEvent.h"
#include "liveops/services/events/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::Analytics {
class IBonusEventAnalytics;
}

namespace Vellgate::LiveOps::Events {

class BonusEventData;
class ChangeableBonusEventSaveData;

class BonusEvent : public Event, public virtual IBonusEvent {
public:
    // The event's record in the save (one section per kind), asked on every use.
    using SaveProvider = std::function<ChangeableBonusEventSaveData&()>;
    // Queues the completed slide-in with the event's title key.
    using CompletedNotice = std::function<void(const std::string& titleKey)>;

    // What every kind is made of, besides what it counts.
    struct Parts {
        std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider;
        std::shared_ptr<const BonusEventData> bonusEventData;
        SaveProvider saveData;
        SettingsProvider settingsProvider;
        std::shared_ptr<Analytics::IBonusEventAnalytics> bonusEventAnalytics;
        CompletedNotice completedNotice;
    };

    explicit BonusEvent(Parts parts);
    BonusEvent(std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider,
               std::shared_ptr<const BonusEventData> bonusEventData, SaveProvider saveData,
               SettingsProvider settingsProvider, std::shared_ptr<Analytics::IBonusEventAnalytics> bonusEventAnalytics,
               CompletedNotice completedNotice);

    std::string endsSoonReminderKey() const override;
    std::string missingEventProgressText() const override;
    const std::vector<BonusEventReward>& rewards() const override;
    int maxProgress() const override { return _maxProgress; }
    float GetProgress() const override;
    std::string GetProgressLabelText() const override;
    BonusEventRewardState GetRewardState(std::string_view rewardId) const override;
    void ClaimReward(const BonusEventReward& reward) override;

    void Debug_AddProgress(int progress) { UpdateProgress(progress, true); }

protected:
    void UpdateProgress(int progress, bool logProgress);

private:
    // Mutates the record through a const query: the record follows the
    // period whoever asks first.
    void ResetEventIfDataIsOutdated() const;
    BonusEventRewardState StateOf(const BonusEventReward& reward) const;

    std::shared_ptr<const BonusEventData> _data;
    SaveProvider _saveData;
    std::shared_ptr<Analytics::IBonusEventAnalytics> _analytics;
    CompletedNotice _completedNotice;
    int _maxProgress = 0;
};

} // namespace Vellgate::LiveOps::Events
