#pragma once
// The base of the challenge modes' analytics: the parameters every
// challenge event starts with, in this order:
// - "ChallengeDay": whole days (truncated) from the active period's start
//   to the trusted clock's UTC now; -1 without an active period.
// - "ChallengeEventStartDate": the period's start as "yyyy-MM-dd HH:mm:ss",
//   or "N/A".
// - "ChallengeArea": the area of the event's game mode, by name.
// - "LocalWeekday": the week day of the trusted UTC now, by name (kept as
//   the event has always been read, whatever the device's time zone).
// - "Medal": the earned medal's id, or "None".
//
// The game modes sit above this module: the composition root hands over
// how an event's area is named. Without a clock the day is -1 and the
// week day that of the epoch.

#include "analytics/AnalyticsLogger.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Vellgate::LiveOps::Events {
class IChallengeEvent;
}
namespace Vellgate::Online {
class IDateTimeProvider;
}

namespace Vellgate::Analytics {

class ChallengeEventsAnalyticsBase : public AnalyticsLogger {
public:
    static constexpr const char* ChallengeDayParam = "ChallengeDay";
    static constexpr const char* ChallengeEventStartDateParam = "ChallengeEventStartDate";
    static constexpr const char* ChallengeAreaParam = "ChallengeArea";
    static constexpr const char* LocalWeekdayParam = "LocalWeekday";
    static constexpr const char* MedalParam = "Medal";
    static constexpr const char* NotAvailableValue = "N/A";
    static constexpr const char* NoneValue = "None";
    static constexpr const char* StartDateFormat = "yyyy-MM-dd HH:mm:ss";

    using AreaName = std::function<std::string(const LiveOps::Events::IChallengeEvent&)>;

    ~ChallengeEventsAnalyticsBase() override;

protected:
    ChallengeEventsAnalyticsBase(std::string_view className,
                                 std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider, AreaName areaName);

    AnalyticsParameters MakeCommonParameters(const LiveOps::Events::IChallengeEvent& challengeEvent) const {
        return MakeCommonParameters(&challengeEvent);
    }
    // For an event that could not be found (null): no period, area or medal.
    AnalyticsParameters MakeCommonParameters(const LiveOps::Events::IChallengeEvent* challengeEvent) const;

private:
    std::shared_ptr<Online::IDateTimeProvider> _dateTimeProvider;
    AreaName _areaName;
};

} // namespace Vellgate::Analytics
