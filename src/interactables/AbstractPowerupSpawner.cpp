/*
 * Runs the life of one pooled powerup pickup: following infinite periods, spawning, tracking and
 * despawning. A subclass picks the powerup and hands back a member function pointer, usually one
 * instance of SpawnFrom, which fills a variant holding the handle for that pickup class. Later
 * calls visit the variant, so they need not know which class was spawned. The context provider and
 * the reference table are shared by all spawners, while the spawn result, handle and subscription
 * belong to each one.
 */
#include "interactables/AbstractPowerupSpawner.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "interactables/IInfinitePowerupService.h"
#include "interactables/IPowerupSpawnerContext.h"
#include "interactables/Powerup.h"
#include "interactables/PowerupData.h"
#include "interactables/PowerupHandler.h"
#include "interactables/PowerupReferences.h"

namespace Vellgate::Interactables {

// Only the base is copied. The spawn result, handle and subscription start fresh, since the
// subscription's callback captures the original's this and the handle refers to the original's
// pickup.
AbstractPowerupSpawner::AbstractPowerupSpawner(const AbstractPowerupSpawner& other)
    : InteractableObjectSpawner(other) {}

AbstractPowerupSpawner::ContextProvider& AbstractPowerupSpawner::Provider() {
    static ContextProvider provider;
    return provider;
}

void AbstractPowerupSpawner::InitializeType(ContextProvider contextProvider) {
    Provider() = std::move(contextProvider);
}

IPowerupSpawnerContext* AbstractPowerupSpawner::context() {
    const ContextProvider& provider = Provider();
    return provider ? provider() : nullptr;
}

// One immutable table serves every spawner. It is built on the first call, which OnCloned uses to
// choose when that cost is paid.
const PowerupReferences& AbstractPowerupSpawner::references() {
    static const PowerupReferences table;
    return table;
}

// Following starts before the base initialisation, so an activation raised during it already
// reaches the subclass.
void AbstractPowerupSpawner::Initialize(Level::LevelWorld world) {
    FollowInfinitePeriods();
    InteractableObjectSpawner::Initialize(world);
}

void AbstractPowerupSpawner::FollowInfinitePeriods() {
    // Dropping the old subscription first keeps repeated initialisation from delivering one
    // activation twice. It also leaves the spawner following nothing when no service is available
    // now.
    _infiniteActivation.Unsubscribe();
    if (IPowerupSpawnerContext* services = context())
        if (IInfinitePowerupService* infinite = services->infinitePowerupService())
            _infiniteActivation = infinite->onActivateInfiniteDuration().Subscribe(
                [this](const std::string& powerupName) { InfiniteDurationActivation(powerupName); });
}

void AbstractPowerupSpawner::OnCloned(const Engine::CloneMap& map) {
    InteractableObjectSpawner::OnCloned(map);
    // Counts the children already copied plus one for the pickup: a spawner with 2 children
    // reserves 3.
    transform()->ReserveChildren(transform()->childCount() + 1);
    // The powerup kinds' table is built on its first read: here, as the
    // chunk that holds the spawner is made, not when the track first
    // places it.
    references();
}

// GetSpawnDelegate must run first because it also sets _spawnResult, which the counting step
// reads. A null method returns at once and leaves the result as the subclass set it; a method that
// returns false resets it to None. The spawn is counted only after the pickup has been placed.
void AbstractPowerupSpawner::SpawnObjects(bool spawnActive) {
    const SpawnMethod method = GetSpawnDelegate();
    if (!method) return;
    if (!(this->*method)(spawnActive)) {
        _spawnResult = PowerupType::None;
        return;
    }
    _currentlySpawned = true;
    if (const PowerupReferenceCollection* row = references().GetPowerupReferenceFromPowerupType(_spawnResult))
        if (IPowerupSpawnerContext* services = context()) services->PowerupSpawned(row->powerupName);
}

void AbstractPowerupSpawner::DespawnObjects() {
    std::visit(
        [](auto& handle) {
            // The empty alternative has no get(), so the branch must be discarded at compile time.
            // For a real handle, null means the pickup is no longer out and there is nothing to
            // put back.
            if constexpr (!std::is_same_v<std::decay_t<decltype(handle)>, std::monostate>)
                if (auto* pickup = handle.get()) pickup->Despawn();
        },
        _spawned);
    _spawned = std::monostate{};
    _currentlySpawned = false;
    // The spawn result is kept after a despawn, but activations are no longer heard until
    // FollowInfinitePeriods runs again.
    _infiniteActivation.Unsubscribe();
}

Core::Pools::IPoolObject* AbstractPowerupSpawner::spawnedPickup() const {
    return std::visit(
        [](const auto& handle) -> Core::Pools::IPoolObject* {
            if constexpr (std::is_same_v<std::decay_t<decltype(handle)>, std::monostate>) return nullptr;
            else return handle.get();
        },
        _spawned);
}

// Differs from _currentlySpawned: a pickup spawned with spawnActive false sets that flag, yet this
// answers false until the pickup is activated.
bool AbstractPowerupSpawner::SpawnedObjectsActive() const {
    const Core::Pools::IPoolObject* pickup = spawnedPickup();
    return pickup && pickup->active();
}

// Places a T as a child of the spawner, at its world position and rotation, and returns false
// without touching any state when T has no pool. T's handle must be one of the SpawnedPickup
// alternatives, or the assignment does not compile.
template <class T>
bool AbstractPowerupSpawner::SpawnFrom(bool spawnActive) {
    const auto& pool = T::pool();
    if (!pool) return false;
    Engine::Transform* own = transform();
    T* pickup = T::Spawn(pool->Get(own, own->position(), own->rotation()));
    // Hiding comes after T::Spawn, so the pickup is fully spawned before it is switched off.
    if (!spawnActive) pickup->setActive(false);
    // This replaces the handle of an earlier spawn, so DespawnObjects has to come first if that
    // pickup is still out.
    _spawned = pool->HandleOf(pickup);
    return true;
}

AbstractPowerupSpawner::SpawnMethod AbstractPowerupSpawner::SpawnMethodFor(PowerupType type) {
    switch (type) {
    case PowerupType::CoinMagnet:
        return &AbstractPowerupSpawner::SpawnFrom<CoinMagnetPickup>;
    case PowerupType::CoinMultiplier:
        return &AbstractPowerupSpawner::SpawnFrom<CoinMultiplierPickup>;
    case PowerupType::DoubleJump:
        return &AbstractPowerupSpawner::SpawnFrom<DoubleJumpPickup>;
    case PowerupType::ScoreBoost:
        return &AbstractPowerupSpawner::SpawnFrom<ScoreBoostPickup>;
    case PowerupType::DroneRide:
        return &AbstractPowerupSpawner::SpawnFrom<DroneRidePickup>;
    case PowerupType::SlowFall:
        return &AbstractPowerupSpawner::SpawnFrom<SlowFallPickup>;
    case PowerupType::SpeedSuit:
        return &AbstractPowerupSpawner::SpawnFrom<SpeedSuitPickup>;
    case PowerupType::PowerGloves:
        return &AbstractPowerupSpawner::SpawnFrom<PowerGlovesPickup>;
    case PowerupType::Shield:
        return &AbstractPowerupSpawner::SpawnFrom<ShieldPickup>;
    case PowerupType::MicroMission:
        return &AbstractPowerupSpawner::SpawnFrom<MicroMissionPickup>;
    // Types without a case, None among them, give null, which SpawnObjects takes as nothing to
    // spawn.
    default:
        return nullptr;
    }
}

// The matrix is asked in one direction: the candidate's name first, then that of the powerup in
// use. The candidate is not skipped in the loop, so a powerup in use can block its own pickup if
// the matrix says so.
bool AbstractPowerupSpawner::IsBlocked(const Powerup& powerup) {
    IPowerupSpawnerContext* services = context();
    const PowerupHandler* handler = services ? services->powerupHandler() : nullptr;
    const PowerupData* data = services ? services->powerupData() : nullptr;
    if (!handler || !data) return false;
    for (const Powerup* other : handler->powerups())
        if (other->state() != Powerup::State::Inactive &&
            data->powerupBlockSpawningMatrix().IsInfluencedBy(powerup.lowerCaseName(), other->lowerCaseName()))
            return true;
    return false;
}

// Every pickup class a spawner places, for the single spawner's table.
template bool AbstractPowerupSpawner::SpawnFrom<CoinMagnetPickup>(bool);
template bool AbstractPowerupSpawner::SpawnFrom<CoinMultiplierPickup>(bool);
template bool AbstractPowerupSpawner::SpawnFrom<DoubleJumpPickup>(bool);
template bool AbstractPowerupSpawner::SpawnFrom<ScoreBoostPickup>(bool);
template bool AbstractPowerupSpawner::SpawnFrom<DroneRidePickup>(bool);
template bool AbstractPowerupSpawner::SpawnFrom<SlowFallPickup>(bool);
template bool AbstractPowerupSpawner::SpawnFrom<SpeedSuitPickup>(bool);
template bool AbstractPowerupSpawner::SpawnFrom<PowerGlovesPickup>(bool);
template bool AbstractPowerupSpawner::SpawnFrom<ShieldPickup>(bool);
template bool AbstractPowerupSpawner::SpawnFrom<MicroMissionPickup>(bool);
// SpawnMethodFor does not use the classes from here on. The template's body is only in this source
// file, so a subclass elsewhere that names one of these links only because it is instantiated
// here; a new pickup class needs its own line.
template bool AbstractPowerupSpawner::SpawnFrom<KeycardPickup>(bool);
template bool AbstractPowerupSpawner::SpawnFrom<ShortenedPowerGlovesPickup>(bool);
template bool AbstractPowerupSpawner::SpawnFrom<ShortenedSpeedSuitPickup>(bool);
template bool AbstractPowerupSpawner::SpawnFrom<ShortenedSlowFallPickup>(bool);
template bool AbstractPowerupSpawner::SpawnFrom<UnskippablePowerGlovePickup>(bool);
template bool AbstractPowerupSpawner::SpawnFrom<UnskippableSlowFallPickup>(bool);
template bool AbstractPowerupSpawner::SpawnFrom<UnskippableDoubleJumpPickup>(bool);

// No fields are registered, as what this class holds is run-time spawn state.
void AbstractPowerupSpawner::Reflect(Engine::TypeBuilder<AbstractPowerupSpawner>& t) {
    t.Name("AbstractPowerupSpawner").Base<InteractableObjectSpawner>();
}

} // namespace Vellgate::Interactables
