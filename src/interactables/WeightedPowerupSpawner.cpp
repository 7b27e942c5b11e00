#include "interactables/WeightedPowerupSpawner.h"

#include "core/util/WeightedRandom.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace Vellgate::Interactables {

WeightedPowerupSpawner::WeightedPowerupSpawner(const WeightedPowerupSpawner& other)
    : AbstractPowerupSpawner(other), _alwaysSpawn(other._alwaysSpawn), _spawnerData(other._spawnerData) {
    // Made with the chunk instance, so choosing in a running game allocates nothing.
    _candidates.reserve(_spawnerData ? _spawnerData->weights.size() : 0);
}

bool WeightedPowerupSpawner::TryGetSpawnChoice(PowerupType& choice) {
    if (!_spawnerData) return false;
    _candidates.clear();
    for (const PowerUpWeight& entry : _spawnerData->weights) {
        if (entry.weight() <= 0.0f) continue;
        if (_powerupTypesAvailable && std::find(_powerupTypesAvailable->begin(), _powerupTypesAvailable->end(),
                                                entry.powerupType) == _powerupTypesAvailable->end())
            continue;
        _candidates.push_back(&entry);
    }
    const PowerUpWeight* picked = Core::Util::WeightedRandom::GetRandomItem(_candidates);
    if (!picked) return false;
    choice = picked->powerupType;
    return true;
}

void WeightedPowerupSpawner::Reflect(Engine::TypeBuilder<WeightedPowerupSpawner>& t) {
    t.Name("WeightedPowerupSpawner")
        .Base<AbstractPowerupSpawner>()
        .Field("_alwaysSpawn", &WeightedPowerupSpawner::_alwaysSpawn)
        .Field("_spawnerData", &WeightedPowerupSpawner::_spawnerData);
}

} // namespace Vellgate::Interactables
