#pragma once
// Registers the app services' types (promo codes, review prompt, update
// notice, user feedback) and their data assets. Safe to call more than
// once; the composition root and tools/content-check call it.

namespace Engine {
class TypeRegistry;
}

namespace Vellgate::Online {

void RegisterOnlineServicesTypes(Engine::TypeRegistry& registry);

} // namespace Vellgate::Online
