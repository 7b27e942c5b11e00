/*
 * Registers the speed suit record's fields by name, from the inherited icon data to the values
 * SpeedSuitPowerup reads for its ramp, score boost and speed-down. The camera header is included
 * because the record's own header only forward-declares the type that cameraData points to.
 */
#include "interactables/SpeedSuitPowerupData.h"

#include "core/camera/CameraTransformData.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Interactables {

void SpeedSuitPowerupData::Reflect(Engine::TypeBuilder<SpeedSuitPowerupData>& t) {
    // The strings are set apart from the C++ names, so renaming a member leaves its registered
    // name unchanged. For the values: timeToReachMinimumMaxSpeed counts from the suit's start, not
    // from the end of the initial ramp, and a scoreBoostIncreaseSecondDelay of 0 or less turns the
    // boost steps off.
    t.Name("SpeedSuitPowerupData")
        .Field("icon", &PowerupIconData::icon)
        .Field("tierIconData", &PowerupIconData::tierIconData)
        .Field("canBeActivatedAsDoublePowerup", &UnlockablePowerUpData::canBeActivatedAsDoublePowerup)
        .Field("cameraData", &SpeedSuitPowerupData::cameraData)
        .Field("initialSpeedIncrease", &SpeedSuitPowerupData::initialSpeedIncrease)
        .Field("initialSpeedIncreaseDuration", &SpeedSuitPowerupData::initialSpeedIncreaseDuration)
        .Field("initialSpeedRampUpCurve", &SpeedSuitPowerupData::initialSpeedRampUpCurve)
        .Field("minimumMaxSpeed", &SpeedSuitPowerupData::minimumMaxSpeed)
        .Field("timeToReachMinimumMaxSpeed", &SpeedSuitPowerupData::timeToReachMinimumMaxSpeed)
        .Field("speedIncreasePerSecond", &SpeedSuitPowerupData::speedIncreasePerSecond)
        .Field("maximumTotalSpeed", &SpeedSuitPowerupData::maximumTotalSpeed)
        .Field("durationToNormalityAfterPowerup", &SpeedSuitPowerupData::durationToNormalityAfterPowerup)
        .Field("speedRampDownCurve", &SpeedSuitPowerupData::speedRampDownCurve)
        .Field("scoreBoostIncreaseSecondDelay", &SpeedSuitPowerupData::scoreBoostIncreaseSecondDelay)
        .Field("scoreBoostIncreasePerDelay", &SpeedSuitPowerupData::scoreBoostIncreasePerDelay)
        .Field("delayBeforeSpeedStreaks", &SpeedSuitPowerupData::delayBeforeSpeedStreaks)
        .Field("speedSuitDurationAnalyticsName", &SpeedSuitPowerupData::speedSuitDurationAnalyticsName);
}

} // namespace Vellgate::Interactables
