/*
 * Enters the robot menu's classes in the engine's two registries. The type registry also takes the
 * presentation payload, which RobotScreen holds as a field, while the component factory takes only
 * the screen and the popup.
 */
#include "ui/menu/robots/RobotsMenuTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/menu/robots/AssigneeEvolutionCelebrationPopup.h"
#include "ui/menu/robots/RobotScreen.h"

namespace Vellgate::UI::Menu::Robots {

void RegisterRobotsMenuTypes(Engine::TypeRegistry& registry) {
    registry.Register<Presentation::RobotPresentationModule::Payload>();
    registry.Register<RobotScreen>();
    registry.Register<AssigneeEvolutionCelebrationPopup>();
}

void RegisterRobotsMenuComponents(Engine::ComponentFactory& components) {
    components.Register<RobotScreen>();
    components.Register<AssigneeEvolutionCelebrationPopup>();
}

} // namespace Vellgate::UI::Menu::Robots
