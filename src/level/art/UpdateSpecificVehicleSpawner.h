#pragma once
// A chunk's spawner of a release vehicle: at every spawn it chooses the
// template anew from the current vehicle data (by weight from its group,
// or the fixed _specificVehicle), spawns it from that template's pool and,
// for a compound vehicle, sets how many appendages the first active
// CompoundObstacle under it shows. No vehicle data or no template: nothing
// is spawned.

#include "level/art/PooledSceneObjectSpawnerBase.h"

#include <string>
#include <utility>
#include <vector>

namespace Vellgate::Level::Art {

class UpdateSpecificVehicleSpawner : public PooledSceneObjectSpawnerBase {
public:
    UpdateSpecificVehicleSpawner() = default;
    // Designer fields only: a copy has chosen nothing yet.
    UpdateSpecificVehicleSpawner(const UpdateSpecificVehicleSpawner& other);

    Core::Pools::PooledSceneObject* pooledObjectTemplate() const override { return _currentVehicleTemplate; }
    void setPooledObjectTemplate(Core::Pools::PooledSceneObject* value) override { _currentVehicleTemplate = value; }
    void SpawnInternal(int nestedLevel, int maxNestedLevel) override;
    void OnPreview(Engine::SceneObject* previewInstance) override;

    Core::Pools::PooledSceneObject* GetVehicleTemplate() const;
    // The editor's drop-down lists: (label, value).
    std::vector<std::pair<std::string, int>> GetVehicleTypes() const;
    std::vector<std::pair<std::string, int>> GetVehicleTemplateNames() const;

    int _vehicleType = 0;
    bool _useRandom = true;
    int _specificVehicle = 0;
    bool _isCompoundObstacle = false;
    bool _useUniqueFront = true;
    int _compoundCount = 1;

    static void Reflect(Engine::TypeBuilder<UpdateSpecificVehicleSpawner>& t);

private:
    void ApplyCompoundCount(Engine::SceneObject* root) const;

    Core::Pools::PooledSceneObject* _currentVehicleTemplate = nullptr;
};

} // namespace Vellgate::Level::Art
