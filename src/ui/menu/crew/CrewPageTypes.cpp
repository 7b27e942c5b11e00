/*
 * Two start-up hooks for the crew page: one hands its reflected types to the type registry, the
 * other hands its behaviours to the component factory. The payload goes to the registry alone,
 * while each behaviour listed here is registered in both.
 */
#include "ui/menu/crew/CrewPageTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "ui/menu/crew/CrewPage.h"
#include "ui/menu/crew/CrewPageBackground.h"
#include "ui/menu/crew/SkinOnboardingClaimButton.h"
#include "ui/presentation/assignees/CharacterPresentationModule.h"

namespace Vellgate::UI::Menu {

void RegisterCrewPageTypes(Engine::TypeRegistry& registry) {
    registry.Register<Presentation::CharacterPresentationModule::Payload>();
    registry.Register<CrewPageBackground>();
    registry.Register<CrewPage>();
    registry.Register<SkinOnboardingClaimButton>();
}

void RegisterCrewPageComponents(Engine::ComponentFactory& components) {
    components.Register<CrewPageBackground>();
    components.Register<CrewPage>();
    components.Register<SkinOnboardingClaimButton>();
}

} // namespace Vellgate::UI::Menu
