/*
 * Describes two timers with different unset states: lastShieldChargeTimerStarted begins at
 * DateTime::MinValue, nextMissionRefresh begins as null.
 */
#include "persistence/save/TimestampData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void TimestampData::Reflect(Engine::TypeBuilder<TimestampData>& t) {
    t.Name("TimestampData")
        .Field("lastShieldChargeTimerStarted", &TimestampData::lastShieldChargeTimerStarted)
        .Field("nextMissionRefresh", &TimestampData::nextMissionRefresh);
}

} // namespace Vellgate::Persistence::Save
