#pragma once
// The vehicles of a release in six weighted groups, one per VehicleType
// (data asset of the release bundle). GetRandomVehicle draws a group's
// vehicle by weight, each weight first retuned by the weight-adjustment
// service under _domains (an adjusted weight below 0, NaN or infinite
// counts 0); GetVehicle takes one by index. The selectors are built on
// first use and again by CreateVehiclePickers.
//
// instance() is the release's vehicle data, taken once from the provider
// InitializeType gives and kept.
//
// Fails: a group index outside the groups throws
// ArgumentOutOfRangeError("vehicleType"); a fixed index outside its group
// logs "Attempting to get update specific vehicle from group {0} at index
// {1}, but the group only has {2} entries!" and gives none. An empty group
// gives none silently.

#include "core/pools/PooledSceneObject.h"
#include "core/util/IWeightedItem.h"
#include "engine/reflect/TypeBuilder.h"
#include "interactables/WeightedItemSelector.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Core::Logging {
class Log;
}
namespace Vellgate::Core::Pools {
class PooledSceneObject;
}
namespace Vellgate::Economy {
class IWeightAdjustmentService;
}

namespace Vellgate::Level::Art {

class UpdateSpecificVehicleData {
public:
    struct WeightedVehicleObject : Core::Util::IWeightedItem {
        Core::Pools::PooledSceneObject* vehicleTemplate = nullptr;
        float spawnWeight = 1.0f;
        std::string _name;

        const std::string& name() const override { return _name; }
        float weight() const override { return spawnWeight; }

        static void Reflect(Engine::TypeBuilder<WeightedVehicleObject>& t) {
            t.Name("UpdateSpecificVehicleData.WeightedVehicleObject")
                .Field("vehicleTemplate", &WeightedVehicleObject::vehicleTemplate)
                .Field("spawnWeight", &WeightedVehicleObject::spawnWeight)
                .Field("name", &WeightedVehicleObject::_name);
        }
    };
    struct WeightedVehicleObjectGroup {
        std::vector<WeightedVehicleObject> vehicleWeights;
        std::string name;

        static void Reflect(Engine::TypeBuilder<WeightedVehicleObjectGroup>& t) {
            t.Name("UpdateSpecificVehicleData.WeightedVehicleObjectGroup")
                .Field("vehicleWeights", &WeightedVehicleObjectGroup::vehicleWeights)
                .Field("name", &WeightedVehicleObjectGroup::name);
        }
    };

    static void InitializeType(std::function<Economy::IWeightAdjustmentService*()> weightAdjustmentServiceProvider,
                               std::function<UpdateSpecificVehicleData*()> currentProvider);
    static UpdateSpecificVehicleData* instance();
    static UpdateSpecificVehicleData* GetCurrent() { return instance(); }

    Core::Pools::PooledSceneObject* GetRandomVehicle(int vehicleType);
    Core::Pools::PooledSceneObject* GetVehicle(int vehicleType, int index) const;
    std::vector<std::string> GetGroupNames() const;
    std::vector<std::string> GetTemplateNames(int group, int minCount) const;
    void EnsureGroupCount();
    void CreateVehiclePickers();
    // The editor's reset: six groups named "Vehicle Type 1" to "Vehicle Type 6".
    void Reset();

    std::vector<std::string> _domains;
    std::vector<WeightedVehicleObjectGroup> _vehicleGroups;

    // Fills the pool of every vehicle of every group to live instances, so
    // the spawners of a live track take their vehicles from the pools.
    void PreloadVehicles(int live) const;

    static void Reflect(Engine::TypeBuilder<UpdateSpecificVehicleData>& t);
    static void ResetForTests();

private:
    const WeightedVehicleObjectGroup& Group(int vehicleType) const;

    std::vector<Interactables::WeightedItemSelector<WeightedVehicleObject>> _vehicleSelectors;
    static inline UpdateSpecificVehicleData* _instance = nullptr;
    static inline std::function<UpdateSpecificVehicleData*()> _currentProvider;
    static inline std::function<Economy::IWeightAdjustmentService*()> _weightAdjustmentServiceProvider;
    static const std::shared_ptr<Core::Logging::Log> _log;
};

} // namespace Vellgate::Level::Art
