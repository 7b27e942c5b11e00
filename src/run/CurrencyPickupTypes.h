#pragma once
// The currency pickup classes as templates place them. They name economy
// kinds (the coin, token, bag and hammer parameters), which the
// interactables cannot see, so the run registers them for their module.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::Run {

void RegisterCurrencyPickupTypes(Engine::TypeRegistry& registry);
void RegisterCurrencyPickupComponents(Engine::ComponentFactory& components);

} // namespace Vellgate::Run
