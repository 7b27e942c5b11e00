#pragma once
// A spawner of one powerup pickup. SpawnObjects asks the subclass for its
// choice; with one it takes the pickup of that type from the pickup's class
// pool at the spawner's place and remembers it, and spawnResult names the
// type (None when nothing was spawned). DespawnObjects puts back a pickup
// that is still out.
//
// Events: powerupSpawned(type) after a pickup was placed (the run data
// counts spawned powerups by name from it).
//
// A type without a pickup class pool yet (tools and tests that never ran
// the loading state) spawns nothing.

#include "core/pools/PoolHandle.h"
#include "engine/base/Event.h"
#include "interactables/CoinMagnetPickup.h"
#include "interactables/CoinMultiplierPickup.h"
#include "interactables/DoubleJumpPickup.h"
#include "interactables/DroneRidePickup.h"
#include "interactables/InteractableObjectSpawner.h"
#include "interactables/MicroMissionPickup.h"
#include "interactables/PowerGlovesPickup.h"
#include "interactables/PowerupType.h"
#include "interactables/ScoreBoostPickup.h"
#include "interactables/ShieldPickup.h"
#include "interactables/SlowFallPickup.h"
#include "interactables/SpeedSuitPickup.h"

#include <variant>

namespace Vellgate::Interactables {

class AbstractPowerupSpawner : public InteractableObjectSpawner {
public:
    void SpawnObjects(bool spawnActive) override;
    void DespawnObjects() override;

    PowerupType spawnResult() const { return _spawnResult; }
    bool hasSpawned() const { return _hasSpawned; }
    // The pickup of the latest spawn while it is still out in the level.
    Core::Pools::IPoolObject* spawnedPickup() const;

    static Engine::EventView<PowerupType> powerupSpawned() { return PowerupSpawned().view(); }

    static void Reflect(Engine::TypeBuilder<AbstractPowerupSpawner>& t);

protected:
    AbstractPowerupSpawner() = default;
    AbstractPowerupSpawner(const AbstractPowerupSpawner& other);

    // The powerup to spawn now; false to spawn nothing.
    virtual bool TryGetSpawnChoice(PowerupType& choice) = 0;

private:
    using SpawnedPickup =
        std::variant<std::monostate, Core::Pools::PoolHandle<CoinMagnetPickup>,
                     Core::Pools::PoolHandle<CoinMultiplierPickup>, Core::Pools::PoolHandle<DoubleJumpPickup>,
                     Core::Pools::PoolHandle<ScoreBoostPickup>, Core::Pools::PoolHandle<DroneRidePickup>,
                     Core::Pools::PoolHandle<SlowFallPickup>, Core::Pools::PoolHandle<SpeedSuitPickup>,
                     Core::Pools::PoolHandle<PowerGlovesPickup>, Core::Pools::PoolHandle<ShieldPickup>,
                     Core::Pools::PoolHandle<MicroMissionPickup>>;

    template <class T>
    bool SpawnFrom(bool spawnActive);
    bool Spawn(PowerupType type, bool spawnActive);

    static Engine::Event<PowerupType>& PowerupSpawned();

    PowerupType _spawnResult = PowerupType::None;
    bool _hasSpawned = false;
    SpawnedPickup _spawned;
};

} // namespace Vellgate::Interactables
