#pragma once
// The drone ride's record: transition curves over 0..1, the ride's camera
// placement, the run camera's shakes for a hit that leaves the ride flying
// and for the one that ends it, and the pickup-line templates.

#include "engine/base/AnimationCurve.h"
#include "interactables/ObstacleCameraShake.h"
#include "interactables/UnlockablePowerUpData.h"

#include <string>
#include <vector>

namespace Vellgate::Core::Camera {
struct CameraTransformData;
}

namespace Engine {
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Interactables {

class DroneRidePowerupData : public UnlockablePowerUpData {
public:
    Engine::AnimationCurve droneRideTransitionUp;
    Engine::AnimationCurve droneRideTransitionDown;
    Engine::AnimationCurve droneRideCrashTransitionDown;
    // The camera placement of the ride (not the getaway's).
    const Core::Camera::CameraTransformData* droneRideCameraTransformData = nullptr;
    ObstacleCameraShake droneRideCollisionCameraShakeParameters;
    ObstacleCameraShake droneRideCrashCameraShakeParameters;
    // Templates each carrying a DroneRidePickupLine.
    std::vector<Engine::SceneObject*> droneRidePickupLines;
    std::string droneRideDurationAnalyticsName;
    static void Reflect(Engine::TypeBuilder<DroneRidePowerupData>& t);
};

} // namespace Vellgate::Interactables
