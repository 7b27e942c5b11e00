/*
 * Describes the statistics record to the reflection system; the fields inside each characterStats
 * entry are left to StatsCollection::Reflect, so a new per-character value is added there.
 */
#include "persistence/save/StatsData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void StatsData::Reflect(Engine::TypeBuilder<StatsData>& t) {
    t.Name("StatsData")
        .Field("characterStats", &StatsData::characterStats)
        .Field("lastDayCountReset", &StatsData::lastDayCountReset)
        .Field("dailySecondsInRun", &StatsData::dailySecondsInRun)
        .Field("lastPaidRunId", &StatsData::lastPaidRunId);
}

} // namespace Vellgate::Persistence::Save
