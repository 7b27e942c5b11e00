#include "hideout/HideoutTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "hideout/CurrencyUpgradeRequirement.h"
#include "hideout/HideoutRoomData.h"
#include "hideout/HideoutUpgrade.h"
#include "hideout/MissionRoom.h"
#include "hideout/MissionRoomData.h"
#include "hideout/ResearchRoom.h"
#include "hideout/RobotRoom.h"
#include "hideout/RobotRoomData.h"
#include "hideout/RoomEffectsStateKey.h"
#include "hideout/RoomService.h"
#include "hideout/RoomStore.h"
#include "hideout/VaultRoom.h"
#include "hideout/WorkshopRoom.h"
#include "hideout/WorkshopRoomData.h"
#include "hideout/assignments/AssignmentService.h"

namespace Vellgate::Hideout {

// The vault room's records name the economy's loot tables and the
// workshop's data its unlocks, loot and onboarding steps: the economy's
// registration registers VaultRoomData, VaultRoomUpgrade and WorkshopRoomData, and the
// research room's records, which name currencies; and ColorAffinity,
// which names a celebration flow.
void RegisterHideoutTypes(Engine::TypeRegistry& registry) {
    registry.Register<RoomEffectsStateKey>();
    registry.Register<CurrencyUpgradeRequirement>();
    registry.Register<HideoutUpgrade>();
    registry.Register<HideoutRoomData>();
    registry.Register<RobotRoomUpgrade>();
    registry.Register<RobotRoomData>();
    registry.Register<MissionRoomUpgrade>();
    registry.Register<MissionRoomData>();
    registry.Register<WorkshopRoomUpgrade>();
    registry.Register<VaultRoom>();
    registry.Register<WorkshopRoom>();
    registry.Register<MissionRoom>();
    registry.Register<RobotRoom>();
    registry.Register<ResearchRoom>();
    registry.Register<RoomService>();
    registry.Register<RoomStore>();
    registry.Register<Assignments::AssignmentService>();
}

} // namespace Vellgate::Hideout
