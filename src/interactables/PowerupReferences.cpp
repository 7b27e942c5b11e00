/*
 * Builds one shared table of rows on first use and gives every PowerupReferences object three maps
 * that point into it. The constructor fills the maps from data(), the Get methods search them
 * through Lookup, and the Does methods ask the matching Get method whether it found a row. The
 * rows stay in place once built, so the pointers handed out hold for as long as the table lives.
 */
#include "interactables/PowerupReferences.h"

#include "interactables/CoinMagnetPickup.h"
#include "interactables/CoinMultiplierPickup.h"
#include "interactables/DoubleJumpPickup.h"
#include "interactables/DroneRidePickup.h"
#include "interactables/MicroMissionPickup.h"
#include "interactables/PowerGlovesPickup.h"
#include "interactables/ScoreBoostPickup.h"
#include "interactables/ShieldPickup.h"
#include "interactables/SlowFallPickup.h"
#include "interactables/SpeedSuitPickup.h"

namespace Vellgate::Interactables {

namespace {

// Makes the spawn operation of a row with T fixed at compile time, so rows of unrelated pickup
// classes share one function type. Nothing is captured, so the operation depends on no object's
// lifetime.
template <class T>
PowerupReferenceCollection::SpawnMethod SpawnOf() {
    // The cast turns the pickup's own pointer type into the common base that SpawnMethod returns;
    // T must derive from InteractableObjectBase.
    return [](Engine::Transform* parent, Engine::Vector3 localPosition, Engine::Quaternion rotation) {
        return static_cast<InteractableObjectBase*>(T::Spawn(parent, localPosition, rotation));
    };
}

// -1 has all 32 bits set, so a test against any world bit succeeds.
constexpr std::int32_t AllWorlds = -1;
constexpr std::int32_t MainWorld = 1;

} // namespace

// The rows are built once, inside the initializer, and are const afterwards. Nothing can be
// appended later, which would move the rows and leave the maps' pointers dangling.
const std::vector<PowerupReferenceCollection>& PowerupReferences::data() {
    static const std::vector<PowerupReferenceCollection> rows = [] {
        std::vector<PowerupReferenceCollection> r;
        // The order of these rows is not the bit order of PowerupType: DroneRide is row 3 here but
        // bit 4 there, and ScoreBoost is row 5 but bit 3. Never derive a row index from a type's
        // bit.
        r.emplace_back(PowerupType::CoinMagnet, "CoinMagnetPowerup", "CoinMagnetPickup", SpawnOf<CoinMagnetPickup>(),
                       AllWorlds);
        r.emplace_back(PowerupType::CoinMultiplier, "CoinMultiplierPowerup", "CoinMultiplierPickup",
                       SpawnOf<CoinMultiplierPickup>(), AllWorlds);
        r.emplace_back(PowerupType::DoubleJump, "DoubleJumpPowerup", "DoubleJumpPickup", SpawnOf<DoubleJumpPickup>(),
                       AllWorlds);
        // The only row held to MainWorld; the other nine carry AllWorlds.
        r.emplace_back(PowerupType::DroneRide, "DroneRidePowerup", "DroneRidePickup", SpawnOf<DroneRidePickup>(),
                       MainWorld);
        r.emplace_back(PowerupType::PowerGloves, "PowerGlovesPowerup", "PowerGlovesPickup",
                       SpawnOf<PowerGlovesPickup>(), AllWorlds);
        r.emplace_back(PowerupType::ScoreBoost, "ScoreBoostPowerup", "ScoreBoostPickup", SpawnOf<ScoreBoostPickup>(),
                       AllWorlds);
        r.emplace_back(PowerupType::Shield, "ShieldPowerup", "ShieldPickup", SpawnOf<ShieldPickup>(), AllWorlds);
        r.emplace_back(PowerupType::SlowFall, "SlowFallPowerup", "SlowFallPickup", SpawnOf<SlowFallPickup>(),
                       AllWorlds);
        r.emplace_back(PowerupType::SpeedSuit, "SpeedSuitPowerup", "SpeedSuitPickup", SpawnOf<SpeedSuitPickup>(),
                       AllWorlds);
        r.emplace_back(PowerupType::MicroMission, "MicroMissionPowerup", "MicroMissionPickup",
                       SpawnOf<MicroMissionPickup>(), AllWorlds);
        return r;
    }();
    return rows;
}

// The keys come from the rows, whose constructor lowercased the names, so "CoinMagnetPickup" is
// filed under "coinmagnetpickup". emplace keeps the first entry, so a duplicate name or type would
// leave the later row unreachable through that map.
PowerupReferences::PowerupReferences() {
    for (const PowerupReferenceCollection& row : data()) {
        _powerupReferencesByPickup.emplace(row.powerupPickupName, &row);
        _powerupReferencesByPowerup.emplace(row.powerupName, &row);
        _powerupReferencesByType.emplace(row.powerupType, &row);
    }
}

namespace {
// Uses find rather than operator[], which would insert a null entry and could not be called on a
// const map.
template <class Map, class Key>
const PowerupReferenceCollection* Lookup(const Map& map, const Key& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}
} // namespace

const PowerupReferenceCollection* PowerupReferences::GetPowerupReferenceFromPowerupType(PowerupType type) const {
    return Lookup(_powerupReferencesByType, type);
}
const PowerupReferenceCollection*
PowerupReferences::GetPowerupReferenceFromPickupName(const std::string& pickupName) const {
    return Lookup(_powerupReferencesByPickup, pickupName);
}
const PowerupReferenceCollection*
PowerupReferences::GetPowerupReferenceFromPowerupName(const std::string& powerupName) const {
    return Lookup(_powerupReferencesByPowerup, powerupName);
}
bool PowerupReferences::DoesPowerupExist(const std::string& powerupName) const {
    return GetPowerupReferenceFromPowerupName(powerupName) != nullptr;
}
bool PowerupReferences::DoesPickupExist(const std::string& pickupName) const {
    return GetPowerupReferenceFromPickupName(pickupName) != nullptr;
}
bool PowerupReferences::DoesPowerupTypeExist(PowerupType type) const {
    return GetPowerupReferenceFromPowerupType(type) != nullptr;
}

} // namespace Vellgate::Interactables
