#pragma once
// Registers the types of the live features with the type registry: the
// data assets content holds. Safe to call more than once; the composition
// root (and tools/content-check) call it after the UI's and the
// localization's registrations, whose types these assets name.

namespace Engine {
class TypeRegistry;
}

namespace Vellgate::LiveOps {

void RegisterLiveOpsServicesTypes(Engine::TypeRegistry& registry);

} // namespace Vellgate::LiveOps
