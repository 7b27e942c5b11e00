/*
 * Hands out vehicle templates by group, either drawn by weight or taken at a fixed index, and
 * fills their pools ahead of use. Random draws go through _vehicleSelectors, which runs parallel
 * to _vehicleGroups and is built from it on demand, so the two must be kept in step. The static
 * part holds the providers and the cached current data that spawners reach through instance().
 * InitializeType has to run before that, or instance() gives null.
 */
#include "level/art/UpdateSpecificVehicleData.h"

#include "core/logging/Log.h"
#include "core/pools/PoolFactory.h"
#include "core/pools/PooledSceneObject.h"
#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/SceneObject.h"
#include "level/art/VehicleType.h"

namespace Vellgate::Level::Art {

const std::shared_ptr<Core::Logging::Log> UpdateSpecificVehicleData::_log =
    Core::Logging::Log::Create("UpdateSpecificVehicleData");

void UpdateSpecificVehicleData::InitializeType(
    std::function<Economy::IWeightAdjustmentService*()> weightAdjustmentServiceProvider,
    std::function<UpdateSpecificVehicleData*()> currentProvider) {
    _weightAdjustmentServiceProvider = std::move(weightAdjustmentServiceProvider);
    _currentProvider = std::move(currentProvider);
    // Drops the cached data so that the next instance() call asks the new provider instead of
    // returning the previous release's vehicles.
    _instance = nullptr;
}

void UpdateSpecificVehicleData::ResetForTests() {
    _instance = nullptr;
    _currentProvider = nullptr;
    _weightAdjustmentServiceProvider = nullptr;
}

UpdateSpecificVehicleData* UpdateSpecificVehicleData::instance() {
    // Only a non-null answer is kept. While the provider still gives null, each call asks it
    // again.
    if (!_instance && _currentProvider) _instance = _currentProvider();
    return _instance;
}

const UpdateSpecificVehicleData::WeightedVehicleObjectGroup& UpdateSpecificVehicleData::Group(int vehicleType) const {
    if (vehicleType < 0 || vehicleType >= static_cast<int>(_vehicleGroups.size()))
        throw Engine::ArgumentOutOfRangeError("vehicleType");
    return _vehicleGroups[static_cast<std::size_t>(vehicleType)];
}

// Builds one selector per group, empty groups included, so that a vehicle type indexes both
// vectors alike. The selectors are given pointers to the elements of vehicleWeights, so call this
// again after adding, removing or replacing vehicles.
void UpdateSpecificVehicleData::CreateVehiclePickers() {
    _vehicleSelectors.clear();
    Economy::IWeightAdjustmentService* service =
        _weightAdjustmentServiceProvider ? _weightAdjustmentServiceProvider() : nullptr;
    std::vector<WeightedVehicleObject*> items;
    for (WeightedVehicleObjectGroup& group : _vehicleGroups) {
        items.clear();
        for (WeightedVehicleObject& vehicle : group.vehicleWeights)
            items.push_back(&vehicle);
        _vehicleSelectors.emplace_back(items, service, _domains);
    }
}

Core::Pools::PooledSceneObject* UpdateSpecificVehicleData::GetRandomVehicle(int vehicleType) {
    const WeightedVehicleObjectGroup& group = Group(vehicleType);
    // Returns before any selector is built or drawn from.
    if (group.vehicleWeights.empty()) return nullptr;
    // Compares counts only, which covers the first use and a changed number of groups. Vehicles
    // changed within a group go unnoticed here and need an explicit CreateVehiclePickers call.
    if (_vehicleSelectors.size() != _vehicleGroups.size()) CreateVehiclePickers();
    WeightedVehicleObject* picked = _vehicleSelectors[static_cast<std::size_t>(vehicleType)].GetRandomItem();
    return picked ? picked->vehicleTemplate : nullptr;
}

Core::Pools::PooledSceneObject* UpdateSpecificVehicleData::GetVehicle(int vehicleType, int index) const {
    const WeightedVehicleObjectGroup& group = Group(vehicleType);
    const int count = static_cast<int>(group.vehicleWeights.size());
    if (index >= 0 && index < count) return group.vehicleWeights[static_cast<std::size_t>(index)].vehicleTemplate;
    _log->Error(Engine::Format(
        "Attempting to get update specific vehicle from group {0} at index {1}, but the group only has {2} entries!",
        group.name, index, count));
    return nullptr;
}

std::vector<std::string> UpdateSpecificVehicleData::GetGroupNames() const {
    std::vector<std::string> names;
    for (const WeightedVehicleObjectGroup& group : _vehicleGroups)
        names.push_back(group.name);
    return names;
}

std::vector<std::string> UpdateSpecificVehicleData::GetTemplateNames(int group, int minCount) const {
    std::vector<std::string> names;
    // A vehicle without a template still adds an empty name, so positions in the list match the
    // indices GetVehicle takes.
    for (const WeightedVehicleObject& vehicle : Group(group).vehicleWeights)
        names.push_back(vehicle.vehicleTemplate ? vehicle.vehicleTemplate->sceneObject()->name() : std::string());
    // Pads short lists and never cuts long ones. With three vehicles and a minCount of 8, it adds
    // "- Empty Slot (4)-" to "- Empty Slot (8)-", numbered from one.
    while (static_cast<int>(names.size()) < minCount)
        names.push_back(Engine::Format("- Empty Slot ({0})-", static_cast<int>(names.size()) + 1));
    return names;
}

// Adds empty groups or drops groups from the end, so those at the front keep their index and their
// vehicles.
void UpdateSpecificVehicleData::EnsureGroupCount() {
    while (static_cast<int>(_vehicleGroups.size()) < VehicleTypeCount)
        _vehicleGroups.emplace_back();
    while (static_cast<int>(_vehicleGroups.size()) > VehicleTypeCount)
        _vehicleGroups.pop_back();
}

void UpdateSpecificVehicleData::Reset() {
    // The count is settled first so that the pickers are built for the final set of groups.
    EnsureGroupCount();
    CreateVehiclePickers();
    // Overwrites existing group names too; index 0 becomes "Vehicle Type 1".
    for (std::size_t i = 0; i < _vehicleGroups.size(); ++i)
        _vehicleGroups[i].name = Engine::Format("Vehicle Type {0}", static_cast<int>(i) + 1);
}

void UpdateSpecificVehicleData::PreloadVehicles(int live) const {
    if (live <= 0) return;
    for (const WeightedVehicleObjectGroup& group : _vehicleGroups)
        for (const WeightedVehicleObject& vehicle : group.vehicleWeights) {
            if (!vehicle.vehicleTemplate) continue;
            auto pool = Core::Pools::PoolFactory::GetPoolForTemplate<Core::Pools::PooledSceneObject>(
                vehicle.vehicleTemplate->sceneObject());
            const int missing = live - pool->instanceCount();
            // Asks for the idle instances plus the missing ones, since those in use already count
            // towards live. With live 5, three instances and one of them inactive, two are missing
            // and PreloadEntries gets 3.
            if (missing > 0) pool->PreloadEntries(pool->inactiveCount() + missing);
        }
}

void UpdateSpecificVehicleData::Reflect(Engine::TypeBuilder<UpdateSpecificVehicleData>& t) {
    t.Name("UpdateSpecificVehicleData")
        .Field("_domains", &UpdateSpecificVehicleData::_domains)
        .Field("_vehicleGroups", &UpdateSpecificVehicleData::_vehicleGroups);
}

} // namespace Vellgate::Level::Art
