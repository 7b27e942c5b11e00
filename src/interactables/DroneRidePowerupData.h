#pragma once
// The drone ride's record: transition curves over 0..1. The camera data, shakes and
// pickup-line templates arrive with the drone ride itself.

#include "engine/base/AnimationCurve.h"
#include "interactables/UnlockablePowerUpData.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

class DroneRidePowerupData : public UnlockablePowerUpData {
public:
    Engine::AnimationCurve droneRideTransitionUp;
    Engine::AnimationCurve droneRideTransitionDown;
    Engine::AnimationCurve droneRideCrashTransitionDown;
    std::string droneRideDurationAnalyticsName;
    static void Reflect(Engine::TypeBuilder<DroneRidePowerupData>& t);
};

} // namespace Vellgate::Interactables
