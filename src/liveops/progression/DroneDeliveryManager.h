#pragma once
// The drone delivery as the track's hammer spawners weigh it: how many
// crates it has (the grid's width x height), how many hammers may be out
// on the track at once, and the run time of the day that the next hammer
// needs. Least form: the crates' opening, rewards and seen flags come with
// the dailies feature.
//
// Fails: constructed without data, ArgumentNullError "data".

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::LiveOps::Progression {

class DroneDeliveryData;

class DroneDeliveryManager {
public:
    explicit DroneDeliveryManager(std::shared_ptr<DroneDeliveryData> data);

    int crateCount() const;
    int maxHammerSpawnsAtOneTime() const;
    // R(0) = the minimum required run time; R(n) = R(n - 1) + the required
    // increase + the per-hammer increase x n; 0 for a negative count.
    float GetRequiredRunTimeForHammerSpawn(int currentHammerCount) const;

    static void Reflect(Engine::TypeBuilder<DroneDeliveryManager>& t);

private:
    std::shared_ptr<DroneDeliveryData> _data;
};

} // namespace Vellgate::LiveOps::Progression
