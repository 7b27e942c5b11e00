#pragma once
// A live event (challenge or bonus): its active and upcoming periods (UTC,
// none when there is none) and the text keys of its title and of its
// started reminder (empty until the events issue gives them).

#include "core/util/TimePeriod.h"

#include <optional>
#include <string>

namespace Vellgate::LiveOps::Events {

class IEvent {
public:
    virtual ~IEvent() = default;
    virtual std::optional<Core::Util::TimePeriod> GetActivePeriod() const = 0;
    virtual std::optional<Core::Util::TimePeriod> GetUpcomingPeriod() const { return std::nullopt; }
    virtual std::string titleKey() const { return {}; }
    virtual std::string startedReminderKey() const { return {}; }
};

} // namespace Vellgate::LiveOps::Events
