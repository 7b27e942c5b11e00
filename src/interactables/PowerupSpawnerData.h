#pragma once
// Where powerups were last spawned in one run, so spawners keep their
// distances: the overall last spawn, the last spawn of each type, and the
// powerup world of the last spawn. The level generator makes a fresh one
// per run and shifts it with the world origin. Distances are world z.
// Holds at most one distance per single powerup type and allocates
// nothing.

#include "interactables/PowerupSpawnerWeightData.h"
#include "interactables/PowerupType.h"

#include <array>
#include <limits>
#include <optional>

namespace Vellgate::Interactables {

class PowerupSpawnerData {
public:
    float anyPowerupPreviouslySpawnedAtDistance = std::numeric_limits<float>::lowest();
    PowerupSpawnerWeightData::World previouslySpawnedInWorld = PowerupSpawnerWeightData::World::Main;

    bool TryGetDistance(PowerupType type, float& distance) const;
    void ClearSpawnedPreviously();
    void SetSpawnedPreviouslyDistance(PowerupType type, float value);
    void IncrementSpawnedPreviouslyDistance(PowerupType type, float delta);
    // The origin moved by distance along z: every stored distance moves too.
    void WorldReset(float distance);

private:
    // One slot per single type; a combination of types has no slot (it is
    // never a spawn result) and is neither stored nor found.
    static constexpr int SlotCount = 10;
    static int SlotOf(PowerupType type);
    std::array<std::optional<float>, SlotCount> _spawnedPreviously{};
};

} // namespace Vellgate::Interactables
