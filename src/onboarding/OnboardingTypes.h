#pragma once
// Registers the onboarding types with the type registry: the records the
// content and the saves hold; RegisterOnboardingComponents adds the views
// content places (the celebration popup) to the asset database's factory.
// Safe to call more than once; the composition root (and
// tools/content-check) call them before content loads.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::Onboarding {

void RegisterOnboardingTypes(Engine::TypeRegistry& registry);
void RegisterOnboardingComponents(Engine::ComponentFactory& components);

} // namespace Vellgate::Onboarding
