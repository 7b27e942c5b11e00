/*
 * Registers the fields of the ride's data record with the type builder, among them the transition
 * curves, camera settings and pickup line templates that the powerup reads during a ride.
 */
#include "interactables/DroneRidePowerupData.h"

#include "core/camera/CameraTransformData.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::Interactables {

void DroneRidePowerupData::Reflect(Engine::TypeBuilder<DroneRidePowerupData>& t) {
    // The first three fields are inherited, and they are listed one by one because no base type is
    // registered here. Each string is the registered name, independent of the C++ identifier:
    // renaming a member leaves it unchanged, while editing the string changes the name the builder
    // receives.
    t.Name("DroneRidePowerupData")
        .Field("icon", &PowerupIconData::icon)
        .Field("tierIconData", &PowerupIconData::tierIconData)
        .Field("canBeActivatedAsDoublePowerup", &UnlockablePowerUpData::canBeActivatedAsDoublePowerup)
        .Field("droneRideTransitionUp", &DroneRidePowerupData::droneRideTransitionUp)
        .Field("droneRideTransitionDown", &DroneRidePowerupData::droneRideTransitionDown)
        .Field("droneRideCrashTransitionDown", &DroneRidePowerupData::droneRideCrashTransitionDown)
        .Field("droneRideCameraTransformData", &DroneRidePowerupData::droneRideCameraTransformData)
        .Field("droneRideCollisionCameraShakeParameters",
               &DroneRidePowerupData::droneRideCollisionCameraShakeParameters)
        .Field("droneRideCrashCameraShakeParameters", &DroneRidePowerupData::droneRideCrashCameraShakeParameters)
        .Field("droneRidePickupLines", &DroneRidePowerupData::droneRidePickupLines)
        .Field("droneRideDurationAnalyticsName", &DroneRidePowerupData::droneRideDurationAnalyticsName);
}

} // namespace Vellgate::Interactables
