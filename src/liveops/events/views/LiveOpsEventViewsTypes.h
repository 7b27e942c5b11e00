#pragma once
// Registers the live events' view classes and their components (the
// composition root and the content check call them after the UI's).

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::LiveOps {

void RegisterLiveOpsEventViewsTypes(Engine::TypeRegistry& registry);
// The views content places as components.
void RegisterLiveOpsEventViewsComponents(Engine::ComponentFactory& components);

} // namespace Vellgate::LiveOps
