#pragma once
// What every event's remote settings hold: when it runs. The list is
// absent when the configuration gives none; an event without schedules
// (absent or empty) is switched off, which is not an error.

#include "liveops/events/Schedule.h"

#include <optional>
#include <vector>

namespace Vellgate::LiveOps::Events {

class IEventSettings {
public:
    virtual ~IEventSettings() = default;

    virtual const std::optional<std::vector<Schedule>>& schedules() const = 0;

protected:
    IEventSettings() = default;
    IEventSettings(const IEventSettings&) = default;
    IEventSettings& operator=(const IEventSettings&) = default;
};

} // namespace Vellgate::LiveOps::Events
