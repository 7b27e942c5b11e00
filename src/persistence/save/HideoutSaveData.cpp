/*
 * Registers the hideout record's members for the type registry.
 */
#include "persistence/save/HideoutSaveData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void HideoutSaveData::Reflect(Engine::TypeBuilder<HideoutSaveData>& t) {
    // The four maps hold different record types, each taken from its member pointer; changing a
    // map's value type in the header changes what is registered here.
    t.Name("HideoutSaveData")
        .Field("roomData", &HideoutSaveData::roomData)
        .Field("researchAssignmentStates", &HideoutSaveData::researchAssignmentStates)
        .Field("currentMissionsData", &HideoutSaveData::currentMissionsData)
        .Field("assignedData", &HideoutSaveData::assignedData)
        .Field("purchasedMissionSlots", &HideoutSaveData::purchasedMissionSlots)
        .Field("newlyUnlocked", &HideoutSaveData::newlyUnlocked);
}

} // namespace Vellgate::Persistence::Save
