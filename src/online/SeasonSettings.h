#pragma once
// One season of the season pass in the online settings: its city and the
// schedules in which it runs (absent: the season never runs).

#include "level/generation/City.h"
#include "liveops/events/Schedule.h"

#include <optional>
#include <vector>

namespace Vellgate::Online {

struct SeasonSettings {
    Level::City city = Level::City::NewYork;
    std::optional<std::vector<LiveOps::Events::Schedule>> schedules;

    static void Reflect(Engine::TypeBuilder<SeasonSettings>& t);
};

} // namespace Vellgate::Online
