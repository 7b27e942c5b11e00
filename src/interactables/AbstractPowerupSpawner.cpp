#include "interactables/AbstractPowerupSpawner.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Vellgate::Interactables {

AbstractPowerupSpawner::AbstractPowerupSpawner(const AbstractPowerupSpawner& other)
    : InteractableObjectSpawner(other) {}

void AbstractPowerupSpawner::SpawnObjects(bool spawnActive) {
    _spawnResult = PowerupType::None;
    PowerupType choice = PowerupType::None;
    if (!TryGetSpawnChoice(choice) || choice == PowerupType::None) return;
    if (!Spawn(choice, spawnActive)) return;
    _hasSpawned = true;
    _spawnResult = choice;
    PowerupSpawned().Publish(choice);
}

void AbstractPowerupSpawner::DespawnObjects() {
    std::visit(
        [](auto& handle) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(handle)>, std::monostate>)
                if (auto* pickup = handle.get()) pickup->Despawn();
        },
        _spawned);
    _spawned = std::monostate{};
}

Core::Pools::IPoolObject* AbstractPowerupSpawner::spawnedPickup() const {
    return std::visit(
        [](const auto& handle) -> Core::Pools::IPoolObject* {
            if constexpr (std::is_same_v<std::decay_t<decltype(handle)>, std::monostate>) return nullptr;
            else return handle.get();
        },
        _spawned);
}

template <class T>
bool AbstractPowerupSpawner::SpawnFrom(bool spawnActive) {
    const auto& pool = T::pool();
    if (!pool) return false;
    Engine::Transform* own = transform();
    T* pickup = pool->Get(own, own->position(), own->rotation());
    if (!spawnActive) pickup->setActive(false);
    _spawned = pool->HandleOf(pickup);
    return true;
}

bool AbstractPowerupSpawner::Spawn(PowerupType type, bool spawnActive) {
    switch (type) {
    case PowerupType::CoinMagnet:
        return SpawnFrom<CoinMagnetPickup>(spawnActive);
    case PowerupType::CoinMultiplier:
        return SpawnFrom<CoinMultiplierPickup>(spawnActive);
    case PowerupType::DoubleJump:
        return SpawnFrom<DoubleJumpPickup>(spawnActive);
    case PowerupType::ScoreBoost:
        return SpawnFrom<ScoreBoostPickup>(spawnActive);
    case PowerupType::DroneRide:
        return SpawnFrom<DroneRidePickup>(spawnActive);
    case PowerupType::SlowFall:
        return SpawnFrom<SlowFallPickup>(spawnActive);
    case PowerupType::SpeedSuit:
        return SpawnFrom<SpeedSuitPickup>(spawnActive);
    case PowerupType::PowerGloves:
        return SpawnFrom<PowerGlovesPickup>(spawnActive);
    case PowerupType::Shield:
        return SpawnFrom<ShieldPickup>(spawnActive);
    case PowerupType::MicroMission:
        return SpawnFrom<MicroMissionPickup>(spawnActive);
    default:
        return false;
    }
}

Engine::Event<PowerupType>& AbstractPowerupSpawner::PowerupSpawned() {
    static Engine::Event<PowerupType> event;
    return event;
}

void AbstractPowerupSpawner::Reflect(Engine::TypeBuilder<AbstractPowerupSpawner>& t) {
    t.Name("AbstractPowerupSpawner").Base<InteractableObjectSpawner>();
}

} // namespace Vellgate::Interactables
