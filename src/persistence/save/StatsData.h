#pragma once
// Run statistics per character and the seconds spent in runs today (user-data key "stats").

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "persistence/save/StatsCollection.h"

#include <optional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct StatsData {
    Engine::OrderedMap<std::string, StatsCollection> characterStats;
    std::optional<Engine::DateTime> lastDayCountReset;
    float dailySecondsInRun = 0;
    // The id of the last run whose results were paid into this save.
    std::string lastPaidRunId;

    static void Reflect(Engine::TypeBuilder<StatsData>& t);
};

} // namespace Vellgate::Persistence::Save
