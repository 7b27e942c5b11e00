#pragma once

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::Crew::Robots {

// The robots' data assets (they name the economy's blueprint kinds and the
// onboarding's celebrations), their store and the robot service.
void RegisterRobotsTypes(Engine::TypeRegistry& registry);
// The robot model kit's parts and the robot models' root.
void RegisterRobotsComponents(Engine::ComponentFactory& components);

} // namespace Vellgate::Crew::Robots
