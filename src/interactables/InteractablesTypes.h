#pragma once
// Registers the interactables' records and data assets (powerup types,
// object groups, powerup spawn weights) and the components content places
// (spawners, obstacles, object groups). Safe to call more than once.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::Interactables {

void RegisterInteractablesTypes(Engine::TypeRegistry& registry);
void RegisterInteractablesComponents(Engine::TypeRegistry& registry, Engine::ComponentFactory& components);

} // namespace Vellgate::Interactables
