#pragma once
// The drone ride's record: transition curves over 0..1 and the pickup-line
// templates. The camera data and shakes arrive with the drone ride itself.

#include "engine/base/AnimationCurve.h"
#include "interactables/UnlockablePowerUpData.h"

#include <string>
#include <vector>

namespace Engine {
class SceneObject;
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

class DroneRidePowerupData : public UnlockablePowerUpData {
public:
    Engine::AnimationCurve droneRideTransitionUp;
    Engine::AnimationCurve droneRideTransitionDown;
    Engine::AnimationCurve droneRideCrashTransitionDown;
    // Templates each carrying a DroneRidePickupLine.
    std::vector<Engine::SceneObject*> droneRidePickupLines;
    std::string droneRideDurationAnalyticsName;
    static void Reflect(Engine::TypeBuilder<DroneRidePowerupData>& t);
};

} // namespace Vellgate::Interactables
