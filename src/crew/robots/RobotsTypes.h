#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Vellgate::Crew::Robots {

// The robots' data assets (they name the economy's blueprint kinds and the
// onboarding's celebrations), their store and the robot service.
void RegisterRobotsTypes(Engine::TypeRegistry& registry);

} // namespace Vellgate::Crew::Robots
