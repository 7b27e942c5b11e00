#pragma once
// Sits beside a weighted powerup spawner and names the spawners it must
// not repeat: while one of them holds a pickup of a kind, this one does
// not draw that kind.

#include "engine/scene/Behaviour.h"
#include "interactables/PowerupType.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

class WeightedPowerupSpawner;

class PowerupSpawnerConnection : public Engine::Behaviour {
public:
    PowerupSpawnerConnection() = default;
    PowerupSpawnerConnection(const PowerupSpawnerConnection&) = default;

    bool HasBeenSpawnedByOthers(PowerupType type) const;
    void OnCloned(const Engine::CloneMap& map) override;

    std::vector<WeightedPowerupSpawner*> _connectedSpawners;

    static void Reflect(Engine::TypeBuilder<PowerupSpawnerConnection>& t);
};

} // namespace Vellgate::Interactables
