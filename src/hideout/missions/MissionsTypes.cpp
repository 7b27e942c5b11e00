/*
 * Makes the mission types known to the engine's type registry in a single call: the slot enum, the
 * data assets and reward generators, then the mission generators, the provider and the service.
 * The headers are included in full because registering instantiates Reflect templates, and some
 * asset headers only forward declare the types they point to, as MissionTypeData does with
 * ColorAsset.
 */
#include "hideout/missions/MissionsTypes.h"

#include "crew/IBonusEffectService.h"
#include "economy/BudgetedLootTable.h"
#include "economy/CurrencyParameters.h"
#include "engine/platform/IClock.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "hideout/IHideoutMissionSaveData.h"
#include "hideout/MissionRoom.h"
#include "hideout/assignments/AssignmentService.h"
#include "hideout/missions/AbstractMissionRewardGenerator.h"
#include "hideout/missions/CompatibilityMissionGenerator.h"
#include "hideout/missions/HideoutMissionProvider.h"
#include "hideout/missions/LootTableMissionRewardGenerator.h"
#include "hideout/missions/MissionContentCheck.h"
#include "hideout/missions/MissionGenerator.h"
#include "hideout/missions/MissionGeneratorEntry.h"
#include "hideout/missions/MissionGeneratorResources.h"
#include "hideout/missions/MissionService.h"
#include "hideout/missions/MissionSlotData.h"
#include "hideout/missions/MissionTypeData.h"
#include "hideout/missions/SlotType.h"
#include "hideout/missions/StaticMissionRewardGenerator.h"
#include "ui/core/ColorAsset.h"

namespace Vellgate::Hideout::Missions {

// A mission type that is to be found through the registry needs its own line here; defining
// Reflect on the class does not register it.
void RegisterMissionsTypes(Engine::TypeRegistry& registry) {
    // An enum cannot have a static Reflect member, so its description is passed in as a callback.
    registry.Register<SlotType>([](auto& t) { ReflectSlotType(t); });
    registry.Register<RewardGenerator>();
    registry.Register<MissionGeneratorEntry>();
    registry.Register<MissionSlotData>();
    registry.Register<MissionTypeData>();
    registry.Register<AbstractMissionRewardGenerator>();
    registry.Register<StaticMissionRewardGenerator>();
    registry.Register<LootTableMissionRewardGenerator>();
    registry.Register<MissionGeneratorResources>();
    registry.Register<MissionGenerator>();
    registry.Register<CompatibilityMissionGenerator>();
    registry.Register<ShippedMission>();
    registry.Register<ShippedMissionList>();
    registry.Register<HideoutMissionProvider>();
    registry.Register<MissionService>();
}

} // namespace Vellgate::Hideout::Missions
