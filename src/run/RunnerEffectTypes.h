#pragma once
// The runner's effects as templates place them that name economy kinds
// (the coin explosion's coin parameters), which the rendering cannot see,
// so the run registers them for their module.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::Run {

void RegisterRunnerEffectTypes(Engine::TypeRegistry& registry);
void RegisterRunnerEffectComponents(Engine::ComponentFactory& components);

} // namespace Vellgate::Run
