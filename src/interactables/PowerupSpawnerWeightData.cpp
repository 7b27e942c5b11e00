/*
 * Gives a weight entry its display name and registers the designer data's fields for reflection
 * under the names the data uses.
 */
#include "interactables/PowerupSpawnerWeightData.h"

#include "engine/reflect/TypeBuilder.h"

#include <array>

namespace Vellgate::Interactables {

// Returns a reference into a static array, so the result outlives the call. The entries follow the
// bit order of PowerupType, shifted by one because None comes first: Shield is 256, or 1 << 8, so
// i is 8 and names[9] is returned. Reordering either list alone would mislabel types. A
// combination such as 3 matches no single bit and falls through to the last entry.
const std::string& PowerUpWeight::name() const {
    // Names of the single types, so designers read the choice as the data
    // shows it; a combination has no name of its own.
    static const std::array<std::string, 12> names{"None",        "CoinMagnet", "CoinMultiplier", "DoubleJump",
                                                   "ScoreBoost",  "DroneRide",  "SlowFall",       "SpeedSuit",
                                                   "PowerGloves", "Shield",     "MicroMission",   ""};
    const auto bits = static_cast<std::uint32_t>(powerupType);
    if (bits == 0) return names[0];
    for (std::size_t i = 0; i < 10; ++i)
        if (bits == (1u << i)) return names[i + 1];
    return names[11];
}

// The data name is "weight" while the member is weight_, since weight() is already the accessor.
void PowerUpWeight::Reflect(Engine::TypeBuilder<PowerUpWeight>& t) {
    t.Name("PowerUpWeight")
        .Field("powerupType", &PowerUpWeight::powerupType)
        .Field("weight", &PowerUpWeight::weight_)
        .Field("minimumDistanceBetweenSpawns", &PowerUpWeight::minimumDistanceBetweenSpawns);
}

void PowerupSpawnerWeightData::Reflect(Engine::TypeBuilder<PowerupSpawnerWeightData>& t) {
    t.Name("PowerupSpawnerWeightData")
        .Field("world", &PowerupSpawnerWeightData::world)
        .Field("minimumDistanceBetweenPowerupSpawns", &PowerupSpawnerWeightData::minimumDistanceBetweenPowerupSpawns)
        .Field("weights", &PowerupSpawnerWeightData::weights);
}

} // namespace Vellgate::Interactables
