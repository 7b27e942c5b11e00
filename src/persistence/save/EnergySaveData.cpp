/*
 * Registers the energy record's members, including the optional end time and the capacity map,
 * whose types the registry must also be able to handle.
 */
#include "persistence/save/EnergySaveData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void EnergySaveData::Reflect(Engine::TypeBuilder<EnergySaveData>& t) {
    t.Name("EnergySaveData")
        .Field("regenerateEndTime", &EnergySaveData::regenerateEndTime)
        .Field("isFirstTimePayoutDone", &EnergySaveData::isFirstTimePayoutDone)
        .Field("energyCapacity", &EnergySaveData::energyCapacity);
}

} // namespace Vellgate::Persistence::Save
