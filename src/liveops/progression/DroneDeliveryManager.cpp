/*
 * Answers crate and hammer questions from the shared designer data, which is read again at each
 * call, so a change to it shows in the next answer.
 */
#include "liveops/progression/DroneDeliveryManager.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/DroneDeliveryData.h"

namespace Vellgate::LiveOps::Progression {

DroneDeliveryManager::DroneDeliveryManager(std::shared_ptr<DroneDeliveryData> data) : _data(std::move(data)) {
    // The getters dereference the data unchecked and rely on this test.
    if (!_data) throw Engine::ArgumentNullError("data");
}

int DroneDeliveryManager::crateCount() const { return _data->gridWidth * _data->gridHeight; }

int DroneDeliveryManager::maxHammerSpawnsAtOneTime() const { return _data->maxHammerSpawnsAtOneTime; }

float DroneDeliveryManager::GetRequiredRunTimeForHammerSpawn(int currentHammerCount) const {
    if (currentHammerCount < 0) return 0.0f;
    // Summed from R(0) upward, in the order the recurrence adds its terms.
    float required = _data->minimumRequiredRunTimeForHammerSpawn;
    // With the data's default values, 0 hammers need 60, 1 needs 60 + 30 + 10 = 100 and 2 need 100
    // + 30 + 20 = 150.
    for (int n = 1; n <= currentHammerCount; ++n)
        required += _data->requiredRunTimeIncrease + _data->requiredRunTimeIncreasePerHammer * static_cast<float>(n);
    return required;
}

void DroneDeliveryManager::Reflect(Engine::TypeBuilder<DroneDeliveryManager>& t) {
    // Names the constructor's one dependency with the same word the null error reports.
    t.Name("DroneDeliveryManager").Constructor<std::shared_ptr<DroneDeliveryData>>({"data"});
}

} // namespace Vellgate::LiveOps::Progression
