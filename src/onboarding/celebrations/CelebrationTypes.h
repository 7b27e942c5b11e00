#pragma once
// Registers the celebration popup, its flows and the celebration content
// modules with the type registry and the asset database's component
// factory. Safe to call more than once; the composition root (and
// tools/content-check) call them before content loads.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::Onboarding {

void RegisterCelebrationTypes(Engine::TypeRegistry& registry);
void RegisterCelebrationComponents(Engine::ComponentFactory& components);

} // namespace Vellgate::Onboarding
