#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Vellgate::Hideout::Missions {

// The mission generation's data assets and records, the provider and the
// service.
void RegisterMissionsTypes(Engine::TypeRegistry& registry);

} // namespace Vellgate::Hideout::Missions
