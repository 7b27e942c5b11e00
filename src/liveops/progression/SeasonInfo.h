#pragma once
// The current season as rewards see it: its id and its period (the end may
// be open), the time to its end (zero when past, 999 days without an end)
// and its parameters.

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

#include <optional>
#include <string>

namespace Vellgate::LiveOps::Progression {

struct SeasonParameters;

struct SeasonInfo {
    std::string seasonId;
    struct Period {
        Engine::DateTime start;
        std::optional<Engine::DateTime> end;
    } timePeriod;
    Engine::TimeSpan remainingTime;
    const SeasonParameters* parameters = nullptr;
};

} // namespace Vellgate::LiveOps::Progression
