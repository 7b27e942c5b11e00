/*
 * Chooses a vehicle template from the current release data at each spawn and lets the base class
 * do the spawning. The choice is kept in _currentVehicleTemplate, which the pooledObjectTemplate
 * override exposes, so it has to be set before the pool reference is updated. Compound vehicles
 * get their appendage count afterwards, once an instance exists. The list methods offer the values
 * that _vehicleType and _specificVehicle can take.
 */
#include "level/art/UpdateSpecificVehicleSpawner.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "interactables/CompoundObstacle.h"
#include "level/art/UpdateSpecificVehicleData.h"

namespace Vellgate::Level::Art {

// Every new designer field must be added to this list by hand, or copies will silently get its
// default value.
UpdateSpecificVehicleSpawner::UpdateSpecificVehicleSpawner(const UpdateSpecificVehicleSpawner& other)
    : PooledSceneObjectSpawnerBase(other), _vehicleType(other._vehicleType), _useRandom(other._useRandom),
      _specificVehicle(other._specificVehicle), _isCompoundObstacle(other._isCompoundObstacle),
      _useUniqueFront(other._useUniqueFront), _compoundCount(other._compoundCount) {}

// In random mode each call is a fresh draw, so two calls can give different vehicles; keep the
// result rather than asking again.
Core::Pools::PooledSceneObject* UpdateSpecificVehicleSpawner::GetVehicleTemplate() const {
    UpdateSpecificVehicleData* data = UpdateSpecificVehicleData::GetCurrent();
    if (!data) return nullptr;
    return _useRandom ? data->GetRandomVehicle(_vehicleType) : data->GetVehicle(_vehicleType, _specificVehicle);
}

void UpdateSpecificVehicleSpawner::SpawnInternal(int nestedLevel, int maxNestedLevel) {
    // Stored even when null, so a failed choice does not leave the last spawn's vehicle in place.
    _currentVehicleTemplate = GetVehicleTemplate();
    UpdatePoolReference();
    PooledSceneObjectSpawnerBase::SpawnInternal(nestedLevel, maxNestedLevel);
    if (_isCompoundObstacle && _currentVehicleTemplate && poolObjectInstance()) ApplyCompoundCount(sceneObject());
}

// The preview instance is passed in, so no template is chosen here and the search starts at that
// instance instead of the spawner's own object.
void UpdateSpecificVehicleSpawner::OnPreview(Engine::SceneObject* previewInstance) {
    PooledSceneObjectSpawnerBase::OnPreview(previewInstance);
    if (_isCompoundObstacle && previewInstance) ApplyCompoundCount(previewInstance);
}

void UpdateSpecificVehicleSpawner::ApplyCompoundCount(Engine::SceneObject* root) const {
    if (auto* compound = root->GetComponentInChildren<Interactables::CompoundObstacle>(false))
        compound->SetCompoundCount(_compoundCount, _useUniqueFront);
}

std::vector<std::pair<std::string, int>> UpdateSpecificVehicleSpawner::GetVehicleTypes() const {
    std::vector<std::pair<std::string, int>> pairs;
    if (UpdateSpecificVehicleData* data = UpdateSpecificVehicleData::GetCurrent()) {
        const std::vector<std::string> names = data->GetGroupNames();
        // The value is the group's index, which is what _vehicleType stores.
        for (std::size_t i = 0; i < names.size(); ++i)
            pairs.emplace_back(names[i], static_cast<int>(i));
    }
    return pairs;
}

std::vector<std::pair<std::string, int>> UpdateSpecificVehicleSpawner::GetVehicleTemplateNames() const {
    std::vector<std::pair<std::string, int>> pairs;
    if (UpdateSpecificVehicleData* data = UpdateSpecificVehicleData::GetCurrent()) {
        // Lists at least eight entries. With three vehicles, values 3 to 7 are empty slots; a
        // fixed spawner set to one of them logs an error and spawns nothing. A _vehicleType
        // outside the groups throws here.
        const std::vector<std::string> names = data->GetTemplateNames(_vehicleType, 8);
        for (std::size_t i = 0; i < names.size(); ++i)
            pairs.emplace_back(names[i], static_cast<int>(i));
    }
    return pairs;
}

// _currentVehicleTemplate is left out because it is chosen anew at each spawn.
void UpdateSpecificVehicleSpawner::Reflect(Engine::TypeBuilder<UpdateSpecificVehicleSpawner>& t) {
    t.Name("UpdateSpecificVehicleSpawner")
        .Base<PooledSceneObjectSpawnerBase>()
        .Field("_vehicleType", &UpdateSpecificVehicleSpawner::_vehicleType)
        .Field("_useRandom", &UpdateSpecificVehicleSpawner::_useRandom)
        .Field("_specificVehicle", &UpdateSpecificVehicleSpawner::_specificVehicle)
        .Field("_isCompoundObstacle", &UpdateSpecificVehicleSpawner::_isCompoundObstacle)
        .Field("_useUniqueFront", &UpdateSpecificVehicleSpawner::_useUniqueFront)
        .Field("_compoundCount", &UpdateSpecificVehicleSpawner::_compoundCount);
}

} // namespace Vellgate::Level::Art
