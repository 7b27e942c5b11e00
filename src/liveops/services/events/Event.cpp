/*
 * Answers descriptive queries from the data asset and works out periods on demand. Both public
 * period queries go through GetPeriod, handing it the clock's UTC time and a flag for running or
 * still to come. GetPeriod takes the schedules from the settings provider, lets ScheduleUtility
 * pick one period and returns it only if it fits the flag.
 */
#include "liveops/services/events/Event.h"

#include "engine/base/Errors.h"
#include "liveops/events/IEventData.h"
#include "liveops/events/IEventSettings.h"
#include "liveops/events/ScheduleUtility.h"
#include "online/IDateTimeProvider.h"

namespace Vellgate::LiveOps::Events {

using Core::Util::TimePeriod;

Event::Event(std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider, std::shared_ptr<const IEventData> eventData,
             SettingsProvider settingsProvider)
    : _dateTimeProvider(std::move(dateTimeProvider)), _eventData(std::move(eventData)),
      _settingsProvider(std::move(settingsProvider)) {
    // The members are tested, not the parameters: those have been moved from by now, and a
    // moved-from shared_ptr is always null.
    if (!_dateTimeProvider) throw Engine::ArgumentNullError("dateTimeProvider");
    if (!_eventData) throw Engine::ArgumentNullError("eventData");
    if (!_settingsProvider) throw Engine::ArgumentNullError("settingsProvider");
}

std::string Event::id() const { return _eventData->id(); }
std::string Event::titleKey() const { return _eventData->titleKey(); }
std::string Event::descriptionKey() const { return _eventData->descriptionKey(); }
std::string Event::startedReminderKey() const { return _eventData->startedReminderKey(); }
std::string Event::eventIcon() const { return _eventData->eventIcon(); }
std::string Event::headerImage() const { return _eventData->headerImage(); }
std::string Event::cardImage() const { return _eventData->cardImage(); }
UI::Core::ColorAsset* Event::topGradientColor() const { return _eventData->topGradientColor(); }
UI::Core::ColorAsset* Event::bottomGradientColor() const { return _eventData->bottomGradientColor(); }
UI::Core::Gradient3Type Event::headerGradientType() const { return _eventData->headerGradientType(); }
UI::Core::ColorAsset* Event::highlightColor() const { return _eventData->highlightColor(); }

// The clock is read anew in each query, so two queries made around a start time can work from
// different times.
std::optional<TimePeriod> Event::GetActivePeriod() const { return GetPeriod(_dateTimeProvider->utcNow(), true); }

std::optional<TimePeriod> Event::GetUpcomingPeriod() const { return GetPeriod(_dateTimeProvider->utcNow(), false); }

std::optional<TimePeriod> Event::GetPeriod(Engine::DateTime now, bool active) const {
    const IEventSettings* settings = GetSettings();
    if (settings == nullptr || !settings->schedules()) return std::nullopt;
    const auto winner = ScheduleUtility::GetCurrentOrNextPeriod(*settings->schedules(), now);
    // For a winning period from 10 to 20, a now of 15 answers only the active query and a now of 5
    // only the upcoming one.
    if (!winner) return std::nullopt;
    // The winning period is never over, so it either runs or is to come.
    if (winner->second.Contains(now) != active) return std::nullopt;
    return winner->second;
}

} // namespace Vellgate::LiveOps::Events
