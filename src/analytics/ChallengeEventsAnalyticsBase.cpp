/*
 * Builds the parameter block that challenge loggers share, from an event, a clock and an
 * area-naming callback, each of which may be absent. A derived class calls MakeCommonParameters,
 * then adds to or rearranges the result before sending it. Each absent input has a fallback value,
 * so the same five keys are present in every result.
 */
#include "analytics/ChallengeEventsAnalyticsBase.h"

#include "core/util/TimePeriod.h"
#include "engine/base/DateTime.h"
#include "liveops/events/IChallengeEvent.h"
#include "liveops/events/IMedal.h"
#include "online/IDateTimeProvider.h"

#include <array>

namespace Vellgate::Analytics {

namespace {

std::string WeekdayName(Engine::DayOfWeek day) {
    // Indexed by the enum's numeric value, so the order here is tied to Engine::DayOfWeek. The
    // modulo keeps the index inside the table: a value of 7 would wrap to "Sunday".
    static constexpr std::array<const char*, 7> Names = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                         "Thursday", "Friday", "Saturday"};
    return Names[static_cast<std::size_t>(day) % Names.size()];
}

} // namespace

ChallengeEventsAnalyticsBase::ChallengeEventsAnalyticsBase(std::string_view className,
                                                           std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider,
                                                           AreaName areaName)
    : AnalyticsLogger(className), _dateTimeProvider(std::move(dateTimeProvider)), _areaName(std::move(areaName)) {}

ChallengeEventsAnalyticsBase::~ChallengeEventsAnalyticsBase() = default;

AnalyticsParameters
ChallengeEventsAnalyticsBase::MakeCommonParameters(const LiveOps::Events::IChallengeEvent* challengeEvent) const {
    const std::optional<Core::Util::TimePeriod> period =
        challengeEvent ? challengeEvent->GetActivePeriod() : std::nullopt;
    const LiveOps::Events::IMedal* medal = challengeEvent ? challengeEvent->GetEarnedMedal() : nullptr;
    // Read once, so the day count and the weekday describe the same instant.
    const Engine::DateTime now = _dateTimeProvider ? _dateTimeProvider->utcNow() : Engine::DateTime();
    AnalyticsParameters parameters;
    parameters.insert_or_assign(ChallengeDayParam,
                                std::to_string(period && _dateTimeProvider ? (now - period->start()).days() : -1));
    parameters.insert_or_assign(ChallengeEventStartDateParam,
                                period ? period->start().ToString(StartDateFormat) : std::string(NotAvailableValue));
    // Calling an empty std::function would throw, so it is tested first; the fallback here is an
    // empty string.
    parameters.insert_or_assign(ChallengeAreaParam,
                                _areaName && challengeEvent ? _areaName(*challengeEvent) : std::string());
    parameters.insert_or_assign(LocalWeekdayParam, WeekdayName(now.dayOfWeek()));
    parameters.insert_or_assign(MedalParam, medal ? medal->id() : std::string(NoneValue));
    return parameters;
}

} // namespace Vellgate::Analytics
