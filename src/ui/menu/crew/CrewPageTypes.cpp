#include "ui/menu/crew/CrewPageTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "ui/menu/crew/CrewPage.h"
#include "ui/menu/crew/CrewPageBackground.h"
#include "ui/presentation/assignees/CharacterPresentationModule.h"

namespace Vellgate::UI::Menu {

void RegisterCrewPageTypes(Engine::TypeRegistry& registry) {
    registry.Register<Presentation::CharacterPresentationModule::Payload>();
    registry.Register<CrewPageBackground>();
    registry.Register<CrewPage>();
}

void RegisterCrewPageComponents(Engine::ComponentFactory& components) {
    components.Register<CrewPageBackground>();
    components.Register<CrewPage>();
}

} // namespace Vellgate::UI::Menu
