#pragma once
// Registers the app services' types (promo codes, review prompt, update
// notice, user feedback) and their data assets. Safe to call more than
// once; the composition root and tools/content-check call it.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::Online {

void RegisterOnlineServicesTypes(Engine::TypeRegistry& registry);
// The scene components (the restore-code field) for content.
void RegisterOnlineServicesComponents(Engine::ComponentFactory& components);

} // namespace Vellgate::Online
