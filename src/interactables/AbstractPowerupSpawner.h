#pragma once
// A spawner of one powerup pickup. SpawnObjects asks the subclass for its
// spawn method; with one it takes a pickup of that class from the class
// pool at the spawner's place, sets currentlySpawned and counts the spawn
// of spawnResult's powerup in the current run (a kind without a powerup,
// the keycard, counts nothing). DespawnObjects puts back a pickup that is
// still out.
//
// Initialize follows the infinite periods: an activation reaches
// InfiniteDurationActivation until the next despawn (a re-roll spawns
// again without following them; the next initialisation does).
//
// A type without a pickup class pool yet (tools and tests that never ran
// the loading state) spawns nothing and leaves spawnResult at None.

#include "core/pools/PoolHandle.h"
#include "engine/base/Event.h"
#include "interactables/CoinMagnetPickup.h"
#include "interactables/CoinMultiplierPickup.h"
#include "interactables/DoubleJumpPickup.h"
#include "interactables/DroneRidePickup.h"
#include "interactables/InteractableObjectSpawner.h"
#include "interactables/KeycardPickup.h"
#include "interactables/MicroMissionPickup.h"
#include "interactables/PowerGlovesPickup.h"
#include "interactables/PowerupType.h"
#include "interactables/ScoreBoostPickup.h"
#include "interactables/ShieldPickup.h"
#include "interactables/ShortenedPowerGlovesPickup.h"
#include "interactables/ShortenedSlowFallPickup.h"
#include "interactables/ShortenedSpeedSuitPickup.h"
#include "interactables/SlowFallPickup.h"
#include "interactables/SpeedSuitPickup.h"
#include "interactables/UnskippableDoubleJumpPickup.h"
#include "interactables/UnskippablePowerGlovePickup.h"
#include "interactables/UnskippableSlowFallPickup.h"

#include <functional>
#include <string>
#include <variant>

namespace Vellgate::Interactables {

class IPowerupSpawnerContext;
class Powerup;
class PowerupReferences;

class AbstractPowerupSpawner : public InteractableObjectSpawner {
public:
    using ContextProvider = std::function<IPowerupSpawnerContext*()>;
    using SpawnMethod = bool (AbstractPowerupSpawner::*)(bool spawnActive);

    // Type-wide, from the composition root; an empty provider forgets it.
    static void InitializeType(ContextProvider contextProvider);

    void Initialize(Level::LevelWorld world) override;

    // A copy makes room for its pickup as a child, so its first spawn,
    // however late in a run, allocates nothing.
    void OnCloned(const Engine::CloneMap& map) override;
    void SpawnObjects(bool spawnActive) override;
    void DespawnObjects() override;

    virtual std::string spawnerName() const = 0;
    int spawnCount() const { return 1; }
    PowerupType spawnResult() const { return _spawnResult; }
    bool currentlySpawned() const { return _currentlySpawned; }
    bool SpawnedObjectsActive() const;
    // The pickup of the latest spawn while it is still out in the level.
    Core::Pools::IPoolObject* spawnedPickup() const;
    virtual void InfiniteDurationActivation(const std::string& powerupName) = 0;

    static void Reflect(Engine::TypeBuilder<AbstractPowerupSpawner>& t);

protected:
    AbstractPowerupSpawner() = default;
    AbstractPowerupSpawner(const AbstractPowerupSpawner& other);

    // Sets spawnResult and answers how to spawn it; null spawns nothing.
    virtual SpawnMethod GetSpawnDelegate() = 0;
    void setSpawnResult(PowerupType value) { _spawnResult = value; }
    // Follows the infinite periods until the next despawn.
    void FollowInfinitePeriods();

    static IPowerupSpawnerContext* context();
    static const PowerupReferences& references();
    // The spawn method of the reference row's pickup class; null for none.
    static SpawnMethod SpawnMethodFor(PowerupType type);
    // Some powerup that is not Inactive blocks its spawning (the data's
    // block-spawning matrix); nothing blocks without a handler or data.
    static bool IsBlocked(const Powerup& powerup);

    template <class T>
    bool SpawnFrom(bool spawnActive);

private:
    using SpawnedPickup = std::variant<
        std::monostate, Core::Pools::PoolHandle<CoinMagnetPickup>, Core::Pools::PoolHandle<CoinMultiplierPickup>,
        Core::Pools::PoolHandle<DoubleJumpPickup>, Core::Pools::PoolHandle<ScoreBoostPickup>,
        Core::Pools::PoolHandle<DroneRidePickup>, Core::Pools::PoolHandle<SlowFallPickup>,
        Core::Pools::PoolHandle<SpeedSuitPickup>, Core::Pools::PoolHandle<PowerGlovesPickup>,
        Core::Pools::PoolHandle<ShieldPickup>, Core::Pools::PoolHandle<MicroMissionPickup>,
        Core::Pools::PoolHandle<KeycardPickup>, Core::Pools::PoolHandle<ShortenedPowerGlovesPickup>,
        Core::Pools::PoolHandle<ShortenedSpeedSuitPickup>, Core::Pools::PoolHandle<ShortenedSlowFallPickup>,
        Core::Pools::PoolHandle<UnskippablePowerGlovePickup>, Core::Pools::PoolHandle<UnskippableSlowFallPickup>,
        Core::Pools::PoolHandle<UnskippableDoubleJumpPickup>>;

    static ContextProvider& Provider();

    PowerupType _spawnResult = PowerupType::None;
    bool _currentlySpawned = false;
    SpawnedPickup _spawned;
    Engine::Subscription _infiniteActivation;
};

} // namespace Vellgate::Interactables
