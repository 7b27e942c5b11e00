#pragma once
// The base of every live event: it joins the event's data asset (what it
// is called and how it looks; every look property forwards to it) with its
// remote settings (when it runs). Bonus and challenge events derive from
// it; Event itself is never made on its own in the game.
//
// Nothing is evaluated when it is made. Every period query asks the
// settings provider afresh, so a newly downloaded configuration counts from
// the next query on; the event keeps no copy. Periods are taken from the
// schedules at the network UTC now of the trusted clock: the winning
// current-or-next period (see ScheduleUtility) is the active one while it
// runs and the upcoming one before it begins, never both. A provider that
// yields no record counts as no schedules: no active and no upcoming period.
//
// Fails: made without a clock, data or settings provider, ArgumentNullError
// naming "dateTimeProvider", "eventData" or "settingsProvider". Queries
// never throw.

#include "liveops/events/IEvent.h"

#include <functional>
#include <memory>

namespace Vellgate::Online {
class IDateTimeProvider;
}

namespace Vellgate::LiveOps::Events {

class IEventData;
class IEventSettings;

class Event : public virtual IEvent {
public:
    // The event's record in the current remote configuration, or null.
    // The pointer is used at once and never kept.
    using SettingsProvider = std::function<const IEventSettings*()>;

    Event(std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider, std::shared_ptr<const IEventData> eventData,
          SettingsProvider settingsProvider);

    std::string id() const override;
    std::string titleKey() const override;
    std::string descriptionKey() const override;
    std::string startedReminderKey() const override;
    std::string eventIcon() const override;
    std::string headerImage() const override;
    std::string cardImage() const override;
    UI::Core::ColorAsset* topGradientColor() const override;
    UI::Core::ColorAsset* bottomGradientColor() const override;
    UI::Core::Gradient3Type headerGradientType() const override;
    UI::Core::ColorAsset* highlightColor() const override;
    std::optional<Core::Util::TimePeriod> GetActivePeriod() const override;
    std::optional<Core::Util::TimePeriod> GetUpcomingPeriod() const override;

protected:
    // Asked on every query; a derived event narrows it to its own record.
    const IEventSettings* GetSettings() const { return _settingsProvider(); }
    const IEventData& eventData() const { return *_eventData; }
    const Online::IDateTimeProvider& dateTimeProvider() const { return *_dateTimeProvider; }

private:
    std::optional<Core::Util::TimePeriod> GetPeriod(Engine::DateTime now, bool active) const;

    std::shared_ptr<Online::IDateTimeProvider> _dateTimeProvider;
    std::shared_ptr<const IEventData> _eventData;
    SettingsProvider _settingsProvider;
};

} // namespace Vellgate::LiveOps::Events
