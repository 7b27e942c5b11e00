#include "hideout/presentation/HideoutPresentationTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "hideout/presentation/MissionRoomDisplayPresentation.h"

namespace Vellgate::Hideout::Presentation {

void RegisterHideoutPresentationTypes(Engine::TypeRegistry& registry) {
    registry.Register<MissionRoomDisplayPresentation>();
}

void RegisterHideoutPresentationComponents(Engine::ComponentFactory& components) {
    components.Register<MissionRoomDisplayPresentation>();
}

} // namespace Vellgate::Hideout::Presentation
