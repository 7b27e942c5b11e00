#pragma once
// Registers the economy types with the type registry: the services the
// container builds, the records and data assets the content and the saves
// hold. Both are safe to call more than once; the composition root (and
// tools/content-check) call them before content loads.

namespace Engine {
class TypeRegistry;
}

namespace Vellgate::Economy {

void RegisterEconomyTypes(Engine::TypeRegistry& registry);
// Its second half (loot, missions, weights, conditions), in a unit of its
// own; RegisterEconomyTypes calls it.
void RegisterEconomyLootTypes(Engine::TypeRegistry& registry);

} // namespace Vellgate::Economy
