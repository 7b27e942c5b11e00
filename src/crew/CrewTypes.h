#pragma once
// Registers the crew types with the type registry: the services the
// container builds, the records and data assets the content and the saves
// hold. Both are safe to call more than once; the composition root (and
// tools/content-check) call them before content loads.

namespace Engine {
class TypeRegistry;
}

namespace Vellgate::Crew {

void RegisterCrewTypes(Engine::TypeRegistry& registry);

} // namespace Vellgate::Crew
