#pragma once
// Registers the onboarding types with the type registry: the records the
// content and the saves hold. Safe to call more than once; the composition
// root (and tools/content-check) call it before content loads.

namespace Engine {
class TypeRegistry;
}

namespace Vellgate::Onboarding {

void RegisterOnboardingTypes(Engine::TypeRegistry& registry);

} // namespace Vellgate::Onboarding
