#pragma once
// Registers the online types with the type registry: the services the
// container builds, the records and data assets the content and the saves
// hold. Both are safe to call more than once; the composition root (and
// tools/content-check) call them before content loads.

namespace Engine {
class TypeRegistry;
}

namespace Vellgate::Online {

void RegisterOnlineTypes(Engine::TypeRegistry& registry);

} // namespace Vellgate::Online
