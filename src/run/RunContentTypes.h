#pragma once
// Everything a run's content names (the runner template, the level and game
// data, chunk templates with their pickups, art blocks and effects),
// registered at once for whoever plays a run without the whole game
// (benchmarks, fixtures): RegisterRunContentTypes the core, persistence,
// interactables, level, crew, localization, onboarding, economy, rendering
// and run types; RegisterRunContentComponents the collider and animation
// forms and the interactables', level's, rendering's and run's components
// (the composition root registers its content components through it).
// RegisterRunContent does both. Each subsystem's own function stays the
// place where its types are listed; these only gather them. Safe to call
// more than once.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::Run {

void RegisterRunContentTypes(Engine::TypeRegistry& registry);
void RegisterRunContentComponents(Engine::TypeRegistry& registry, Engine::ComponentFactory& components);
void RegisterRunContent(Engine::TypeRegistry& registry, Engine::ComponentFactory& components);

} // namespace Vellgate::Run
