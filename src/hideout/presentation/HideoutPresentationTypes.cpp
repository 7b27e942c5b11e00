/*
 * Fills the two engine tables through which the room presentations are known: the type registry,
 * which holds their reflected descriptions, and the component factory, which holds the kinds that
 * are components. The lists differ on purpose: the shared research base and the two VFX data types
 * go into the registry only. A new presentation kind needs an entry in both functions.
 */
#include "hideout/presentation/HideoutPresentationTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "hideout/presentation/MissionRoomDisplayPresentation.h"
#include "hideout/presentation/ResearchRobotPresentation.h"
#include "hideout/presentation/RobotRoomModelPresentation.h"
#include "hideout/presentation/RoomEffectsStatePresentation.h"
#include "hideout/presentation/VaultRoomModelPresentation.h"

namespace Vellgate::Hideout::Presentation {

void RegisterHideoutPresentationTypes(Engine::TypeRegistry& registry) {
    registry.Register<MissionRoomDisplayPresentation>();
    registry.Register<RobotRoomModelPresentation>();
    registry.Register<VaultRoomModelPresentation>();
    // The research kinds' base, with its own bases and fields, before the kinds.
    registry.Register<ResearchRobotPresentation>();
    registry.Register<ResearchActiveRobotPresentation>();
    registry.Register<ResearchInActiveRobotPresentation>();
    // From the inside out: VFXCollection has a field of VFXParameters entries, and
    // RoomEffectsStatePresentation has a VFXCollection field.
    registry.Register<VFXParameters>();
    registry.Register<VFXCollection>();
    registry.Register<RoomEffectsStatePresentation>();
}

// Concrete presentations only. ResearchRobotPresentation is left out because it has no
// OnEnteredState of its own and serves as a base.
void RegisterHideoutPresentationComponents(Engine::ComponentFactory& components) {
    components.Register<MissionRoomDisplayPresentation>();
    components.Register<RobotRoomModelPresentation>();
    components.Register<VaultRoomModelPresentation>();
    components.Register<ResearchActiveRobotPresentation>();
    components.Register<ResearchInActiveRobotPresentation>();
    components.Register<RoomEffectsStatePresentation>();
}

} // namespace Vellgate::Hideout::Presentation
