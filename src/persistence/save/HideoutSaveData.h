/*
 * Groups the hideout state into string-keyed maps plus a slot count and a flag, with no logic of
 * its own; a new record starts with empty maps, zero purchased slots and the flag off.
 */
#pragma once
// Hideout rooms, missions, research and assignments (user-data key "hideoutData").

#include "engine/base/OrderedMap.h"
#include "hideout/SerializedAssigneeData.h"
#include "hideout/SerializedHideoutRoomData.h"
#include "hideout/SerializedMissionData.h"
#include "hideout/upgrades/ResearchAssignmentState.h"

#include <string>

namespace Engine {
// The declaration is enough because Reflect only takes a reference; the source file includes the
// full template.
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct HideoutSaveData {
    Engine::OrderedMap<std::string, Hideout::SerializedHideoutRoomData> roomData;
    Engine::OrderedMap<std::string, Hideout::Upgrades::ResearchAssignmentState> researchAssignmentStates;
    Engine::OrderedMap<std::string, Hideout::SerializedMissionData> currentMissionsData;
    Engine::OrderedMap<std::string, Hideout::SerializedAssigneeData> assignedData;
    int purchasedMissionSlots = 0;
    bool newlyUnlocked = false;

    static void Reflect(Engine::TypeBuilder<HideoutSaveData>& t);
};

} // namespace Vellgate::Persistence::Save
