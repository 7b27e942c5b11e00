#include "interactables/InteractablesTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "interactables/AbstractPowerupSpawner.h"
#include "interactables/CoinSpawner.h"
#include "interactables/InteractableObjectSpawner.h"
#include "interactables/ObjectGroup.h"
#include "interactables/Obstacle.h"
#include "interactables/PowerupSpawnerWeightData.h"
#include "interactables/PowerupType.h"
#include "interactables/WeightedEnableRandomObjectGroup.h"
#include "interactables/WeightedPowerupSpawner.h"

namespace Vellgate::Interactables {

void RegisterInteractablesTypes(Engine::TypeRegistry& registry) {
    registry.Register<PowerupType>([](auto& t) { ReflectPowerupType(t); });
    registry.Register<ObjectGroup>([](auto& t) { ReflectObjectGroup(t); });
    registry.Register<PowerupSpawnerWeightData::World>([](auto& t) { ReflectPowerupSpawnerWorld(t); });
    registry.Register<PowerUpWeight>();
    registry.Register<PowerupSpawnerWeightData>();
    registry.Register<WeightedObjectGroup>();
    registry.Register<InteractableObjectSpawner>();
    registry.Register<AbstractPowerupSpawner>();
}

void RegisterInteractablesComponents(Engine::TypeRegistry& registry, Engine::ComponentFactory& components) {
    RegisterInteractablesTypes(registry);
    components.Register<CoinSpawner>();
    components.Register<WeightedPowerupSpawner>();
    components.Register<Obstacle>();
    components.Register<WeightedEnableRandomObjectGroup>();
}

} // namespace Vellgate::Interactables
