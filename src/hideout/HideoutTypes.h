#pragma once
// Registers the hideout types with the type registry: the room services
// the container builds. Safe to call more than once; the composition root
// (and tools/content-check) call it before content loads.

namespace Engine {
class TypeRegistry;
}

namespace Vellgate::Hideout {

void RegisterHideoutTypes(Engine::TypeRegistry& registry);

} // namespace Vellgate::Hideout
