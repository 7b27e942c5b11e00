#pragma once
// Registers the live events' view classes (the composition root and the
// content check call it after the UI's registration).

namespace Engine {
class TypeRegistry;
}

namespace Vellgate::LiveOps {

void RegisterLiveOpsEventViewsTypes(Engine::TypeRegistry& registry);

} // namespace Vellgate::LiveOps
