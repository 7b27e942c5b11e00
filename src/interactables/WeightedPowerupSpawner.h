#pragma once
// A powerup spawner that draws its powerup by the weights of its data.
// Only entries of weight above 0 are drawn, and while powerupTypesAvailable
// is set only those whose type it lists (the chunk sets it from the
// distances of earlier spawns). alwaysSpawn makes the chunk ignore those
// distances for it. A spawner without data spawns nothing.

#include "interactables/AbstractPowerupSpawner.h"
#include "interactables/PowerupSpawnerWeightData.h"

#include <vector>

namespace Vellgate::Interactables {

class WeightedPowerupSpawner : public AbstractPowerupSpawner {
public:
    WeightedPowerupSpawner() = default;
    WeightedPowerupSpawner(const WeightedPowerupSpawner& other);

    bool alwaysSpawn() const { return _alwaysSpawn; }
    PowerupSpawnerWeightData* spawnerData() const { return _spawnerData; }
    const std::vector<PowerupType>* powerupTypesAvailable() const { return _powerupTypesAvailable; }
    // Not owned; the list must outlive the next spawn (the chunk keeps it).
    void setPowerupTypesAvailable(const std::vector<PowerupType>* value) { _powerupTypesAvailable = value; }

    bool _alwaysSpawn = false;
    PowerupSpawnerWeightData* _spawnerData = nullptr;

    static void Reflect(Engine::TypeBuilder<WeightedPowerupSpawner>& t);

protected:
    bool TryGetSpawnChoice(PowerupType& choice) override;

private:
    const std::vector<PowerupType>* _powerupTypesAvailable = nullptr;
    std::vector<const PowerUpWeight*> _candidates;
};

} // namespace Vellgate::Interactables
