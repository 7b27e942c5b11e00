/*
 * Turns a configured spawn type into the one pickup to place. GetSpawnDelegate records the
 * matching powerup type as the spawn result and returns a pointer to the SpawnFrom instance for
 * the pickup class, or null when the powerup may not spawn now. The recorded result is shared
 * state: InfiniteDurationActivation later compares it with the powerup whose infinite period
 * began, to decide whether the placed objects go away.
 */
#include "interactables/SinglePowerupSpawner.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "interactables/IPowerupSpawnerContext.h"
#include "interactables/Powerup.h"
#include "interactables/PowerupHandler.h"
#include "interactables/PowerupReferences.h"

#include <array>

namespace Vellgate::Interactables {

std::string SinglePowerupSpawner::spawnerName() const {
    // Indexed by the numeric value of SpawnType, so the order here must follow the enum, 0 to 16.
    static const std::array<const char*, 17> names{
        "CoinMagnet",          "ScoreBoost",           "CoinMultiplier",    "DoubleJump",   "Keycard",
        "SpeedSuit",           "PowerGlove",           "SlowFall",          "Shield",       "DroneRide",
        "ShortenedPowerGlove", "ShortenedSpeedSuit",   "ShortenedSlowFall", "MicroMission", "UnskippablePowerGlove",
        "UnskippableSlowFall", "UnskippableDoubleJump"};
    // A negative value becomes a huge unsigned index and fails the bound check as well, so -1
    // gives "-1" and 17 gives "17" instead of reading past the table.
    const auto index = static_cast<std::size_t>(_spawnType);
    return index < names.size() ? names[index] : std::to_string(static_cast<std::int32_t>(_spawnType));
}

AbstractPowerupSpawner::SpawnMethod SinglePowerupSpawner::IfSpawnable(PowerupType type, SpawnMethod method) {
    // Context, handler, table row and powerup are looked up in turn, and a null at one step makes
    // the powerup null, which counts as not spawnable.
    IPowerupSpawnerContext* services = context();
    const PowerupHandler* handler = services ? services->powerupHandler() : nullptr;
    const PowerupReferenceCollection* row = references().GetPowerupReferenceFromPowerupType(type);
    const Powerup* powerup = handler && row ? handler->GetPowerup(row->powerupName) : nullptr;
    if (!powerup || IsBlocked(*powerup) || !powerup->allowSpawn()) return nullptr;
    // Recorded only once the checks have passed, so a refusal keeps the None that GetSpawnDelegate
    // set.
    setSpawnResult(type);
    return method;
}

AbstractPowerupSpawner::SpawnMethod SinglePowerupSpawner::GetSpawnDelegate() {
    // Cleared first, so that a refused spawn or the throw below does not leave the type of an
    // earlier spawn behind.
    setSpawnResult(PowerupType::None);
    using P = PowerupType;
    // Skips the handler, blocking and allowSpawn checks, so these types come even while their
    // powerup could not spawn.
    auto always = [this](P type, SpawnMethod method) {
        setSpawnResult(type);
        return method;
    };
    switch (_spawnType) {
    case SpawnType::CoinMagnet:
        return IfSpawnable(P::CoinMagnet, &SinglePowerupSpawner::SpawnFrom<CoinMagnetPickup>);
    case SpawnType::ScoreBoost:
        return IfSpawnable(P::ScoreBoost, &SinglePowerupSpawner::SpawnFrom<ScoreBoostPickup>);
    case SpawnType::CoinMultiplier:
        return IfSpawnable(P::CoinMultiplier, &SinglePowerupSpawner::SpawnFrom<CoinMultiplierPickup>);
    case SpawnType::DoubleJump:
        return IfSpawnable(P::DoubleJump, &SinglePowerupSpawner::SpawnFrom<DoubleJumpPickup>);
    // A keycard has no powerup type to record, hence None.
    case SpawnType::Keycard:
        return always(P::None, &SinglePowerupSpawner::SpawnFrom<KeycardPickup>);
    case SpawnType::SpeedSuit:
        return IfSpawnable(P::SpeedSuit, &SinglePowerupSpawner::SpawnFrom<SpeedSuitPickup>);
    case SpawnType::PowerGlove:
        return IfSpawnable(P::PowerGloves, &SinglePowerupSpawner::SpawnFrom<PowerGlovesPickup>);
    case SpawnType::SlowFall:
        return IfSpawnable(P::SlowFall, &SinglePowerupSpawner::SpawnFrom<SlowFallPickup>);
    case SpawnType::Shield:
        return IfSpawnable(P::Shield, &SinglePowerupSpawner::SpawnFrom<ShieldPickup>);
    case SpawnType::DroneRide:
        return IfSpawnable(P::DroneRide, &SinglePowerupSpawner::SpawnFrom<DroneRidePickup>);
    // The shortened pickups record the same type as the full ones, so an infinite period of that
    // powerup removes them too.
    case SpawnType::ShortenedPowerGlove:
        return always(P::PowerGloves, &SinglePowerupSpawner::SpawnFrom<ShortenedPowerGlovesPickup>);
    case SpawnType::ShortenedSpeedSuit:
        return always(P::SpeedSuit, &SinglePowerupSpawner::SpawnFrom<ShortenedSpeedSuitPickup>);
    case SpawnType::ShortenedSlowFall:
        return always(P::SlowFall, &SinglePowerupSpawner::SpawnFrom<ShortenedSlowFallPickup>);
    case SpawnType::MicroMission:
        return IfSpawnable(P::MicroMission, &SinglePowerupSpawner::SpawnFrom<MicroMissionPickup>);
    // The unskippable types pass the same check as the ordinary ones; just the pickup class
    // differs.
    case SpawnType::UnskippablePowerGlove:
        return IfSpawnable(P::PowerGloves, &SinglePowerupSpawner::SpawnFrom<UnskippablePowerGlovePickup>);
    case SpawnType::UnskippableSlowFall:
        return IfSpawnable(P::SlowFall, &SinglePowerupSpawner::SpawnFrom<UnskippableSlowFallPickup>);
    case SpawnType::UnskippableDoubleJump:
        return IfSpawnable(P::DoubleJump, &SinglePowerupSpawner::SpawnFrom<UnskippableDoubleJumpPickup>);
    }
    // The switch has no default, so a stored number outside the enum ends up here.
    throw Engine::ArgumentOutOfRangeError("_spawnType");
}

void SinglePowerupSpawner::InfiniteDurationActivation(const std::string& powerupName) {
    // A name without a row in the table is ignored.
    const PowerupReferenceCollection* row = references().GetPowerupReferenceFromPowerupName(powerupName);
    if (row && row->powerupType == spawnResult()) DespawnObjects();
}

void SinglePowerupSpawner::Reflect(Engine::TypeBuilder<SinglePowerupSpawner>& t) {
    t.Name("SinglePowerupSpawner")
        .Base<AbstractPowerupSpawner>()
        .Field("_spawnType", &SinglePowerupSpawner::_spawnType);
}

} // namespace Vellgate::Interactables
