#pragma once
// The drone delivery as the track's hammer spawners weigh it: how many
// crates it has (the grid's width x height), how many hammers may be out
// on the track at once, and the run time of the day that the next hammer
// needs; whether the feature is unlocked, today's crates all opened and
// its new hammers seen. Least form: locked, so never complete and its
// hammers never seen; the crates' opening, rewards, onboarding step and
// seen flags come with the dailies feature.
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
    virtual ~DroneDeliveryManager() = default;

    int crateCount() const;
    int maxHammerSpawnsAtOneTime() const;
    virtual bool droneDeliveryUnlocked() const { return false; }
    // Unlocked and every crate of the day opened.
    virtual bool droneDeliveryComplete() const { return false; }
    virtual bool newHammersSeen() const { return false; }
    // R(0) = the minimum required run time; R(n) = R(n - 1) + the required
    // increase + the per-hammer increase x n; 0 for a negative count.
    float GetRequiredRunTimeForHammerSpawn(int currentHammerCount) const;

    static void Reflect(Engine::TypeBuilder<DroneDeliveryManager>& t);

private:
    std::shared_ptr<DroneDeliveryData> _data;
};

} // namespace Vellgate::LiveOps::Progression
