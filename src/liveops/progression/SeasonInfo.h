#pragma once
// The current season as rewards see it: its id and its period (the end may be open).

#include "engine/base/DateTime.h"

#include <optional>
#include <string>

namespace Vellgate::LiveOps::Progression {

struct SeasonInfo {
    std::string seasonId;
    struct Period {
        Engine::DateTime start;
        std::optional<Engine::DateTime> end;
    } timePeriod;
};

} // namespace Vellgate::LiveOps::Progression
