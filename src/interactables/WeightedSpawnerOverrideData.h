#pragma once
// The online settings' overrides of weighted spawner weights: records keyed
// by spawner family ("superPowerupSpawnData" is the one the weighted
// spawners read), each with weights by powerup type name. Keys and names
// compare ignoring case. Only finite weights of 0 or more reach a list.

#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::Interactables {

struct SpawnOverride {
    std::string powerup;
    float weight = 0.0f;
};

struct WeightedSpawnerOverrideData {
    std::string spawnerTypeKey;
    std::vector<SpawnOverride> overrides;

    // The first entry for that powerup name, or null.
    const SpawnOverride* Find(std::string_view powerupName) const;
};

using WeightedSpawnerOverrideList = std::vector<WeightedSpawnerOverrideData>;

// The first record with that key, or null.
const WeightedSpawnerOverrideData* FindOverrideRecord(const WeightedSpawnerOverrideList& records,
                                                      std::string_view spawnerTypeKey);

} // namespace Vellgate::Interactables
