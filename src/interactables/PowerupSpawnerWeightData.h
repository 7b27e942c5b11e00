#pragma once
// Designer data of weighted powerup spawners: the powerup world the data
// belongs to, the least distance between any two powerups spawned, and the
// weight of each powerup type with the least distance between two spawns
// of that type. Distances are world units along z.

#include "core/util/IWeightedItem.h"
#include "interactables/PowerupType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

struct PowerUpWeight : Core::Util::IWeightedItem {
    PowerupType powerupType = PowerupType::None;
    float weight_ = 1.0f;
    float minimumDistanceBetweenSpawns = 0.0f;

    const std::string& name() const override;
    float weight() const override { return weight_; }

    static void Reflect(Engine::TypeBuilder<PowerUpWeight>& t);
};

class PowerupSpawnerWeightData {
public:
    enum class World : std::int32_t { Main = 0, Underground = 1, Rooftops = 2 };

    World world = World::Main;
    float minimumDistanceBetweenPowerupSpawns = 0.0f;
    std::vector<PowerUpWeight> weights;

    static void Reflect(Engine::TypeBuilder<PowerupSpawnerWeightData>& t);
};

template <class Builder>
void ReflectPowerupSpawnerWorld(Builder& t) {
    using W = PowerupSpawnerWeightData::World;
    t.Name("PowerupSpawnerWeightData.World")
        .Value("Main", W::Main)
        .Value("Underground", W::Underground)
        .Value("Rooftops", W::Rooftops);
}

} // namespace Vellgate::Interactables
