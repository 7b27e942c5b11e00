#pragma once
// Run statistics per character and the seconds spent in runs today (user-data key "stats").

#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "persistence/save/StatsCollection.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct StatsData {
    Engine::OrderedMap<std::string, StatsCollection> characterStats;
    std::optional<Engine::DateTime> lastDayCountReset;
    float dailySecondsInRun = 0;

    static void Reflect(Engine::TypeBuilder<StatsData>& t);
};

} // namespace Vellgate::Persistence::Save
