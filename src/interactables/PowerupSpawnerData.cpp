/*
 * Keeps the distances in an array indexed by the bit position of a powerup type, with an empty
 * optional for a type not spawned yet. Every access by type goes through SlotOf.
 */
#include "interactables/PowerupSpawnerData.h"

#include <bit>
#include <cstdint>

namespace Vellgate::Interactables {

// Shield is 256, a single bit with 8 zeros below it, so its slot is 8. None has no bit and All has
// ten, so both give -1, as does a single bit above slot 9.
int PowerupSpawnerData::SlotOf(PowerupType type) {
    const auto bits = static_cast<std::uint32_t>(type);
    if (std::popcount(bits) != 1) return -1;
    const int slot = std::countr_zero(bits);
    return slot < SlotCount ? slot : -1;
}

bool PowerupSpawnerData::TryGetDistance(PowerupType type, float& distance) const {
    const int slot = SlotOf(type);
    if (slot < 0 || !_spawnedPreviously[static_cast<std::size_t>(slot)]) {
        distance = 0.0f;
        return false;
    }
    distance = *_spawnedPreviously[static_cast<std::size_t>(slot)];
    return true;
}

// Leaves the overall last distance and the last world as they were.
void PowerupSpawnerData::ClearSpawnedPreviously() { _spawnedPreviously.fill(std::nullopt); }

void PowerupSpawnerData::SetSpawnedPreviouslyDistance(PowerupType type, float value) {
    const int slot = SlotOf(type);
    if (slot >= 0) _spawnedPreviously[static_cast<std::size_t>(slot)] = value;
}

// An empty slot counts as 0, so a delta of 5 stores 5 there and turns a stored 40 into 45.
void PowerupSpawnerData::IncrementSpawnedPreviouslyDistance(PowerupType type, float delta) {
    float current = 0.0f;
    TryGetDistance(type, current);
    SetSpawnedPreviouslyDistance(type, current + delta);
}

// Empty slots stay empty, so a shift never makes a type look spawned. The overall distance starts
// at the lowest float, which is so large in size that adding an ordinary distance leaves it
// unchanged.
void PowerupSpawnerData::WorldReset(float distance) {
    for (auto& slot : _spawnedPreviously)
        if (slot) *slot += distance;
    anyPowerupPreviouslySpawnedAtDistance += distance;
}

} // namespace Vellgate::Interactables
