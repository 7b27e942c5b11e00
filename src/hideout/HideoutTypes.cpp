#include "hideout/HideoutTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "hideout/ColorAffinity.h"
#include "hideout/MissionRoom.h"
#include "hideout/MissionService.h"
#include "hideout/ResearchRoom.h"
#include "hideout/RobotRoom.h"
#include "hideout/RoomStore.h"
#include "hideout/VaultRoom.h"
#include "hideout/WorkshopRoom.h"
#include "hideout/assignments/AssignmentService.h"
#include "hideout/upgrades/VaultService.h"

namespace Vellgate::Hideout {

namespace {

template <class TRoom>
void RegisterRoom(Engine::TypeRegistry& registry, const char* name) {
    registry.Register<TRoom>([name](Engine::TypeBuilder<TRoom>& t) { t.Name(name).template Implements<Economy::IUnlock>(); });
}

} // namespace

void RegisterHideoutTypes(Engine::TypeRegistry& registry) {
    RegisterRoom<VaultRoom>(registry, "VaultRoom");
    RegisterRoom<WorkshopRoom>(registry, "WorkshopRoom");
    RegisterRoom<MissionRoom>(registry, "MissionRoom");
    RegisterRoom<RobotRoom>(registry, "RobotRoom");
    registry.Register<ResearchRoom>([](Engine::TypeBuilder<ResearchRoom>& t) {
        t.Name("ResearchRoom").Implements<Economy::IUnlock>().Implements<IResearchRoom>();
    });
    registry.Register<MissionService>();
    registry.Register<Upgrades::VaultService>();
    registry.Register<RoomStore>();
    registry.Register<ColorAffinity>();
    registry.Register<Assignments::AssignmentService>();
}

} // namespace Vellgate::Hideout
