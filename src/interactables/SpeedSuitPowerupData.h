#pragma once
// The speed suit's record (speedRampDownCurve is carried but read by nothing). The
// camera data arrives with the speed suit itself.

#include "engine/base/AnimationCurve.h"
#include "interactables/UnlockablePowerUpData.h"

#include <string>

namespace Vellgate::Core::Camera {
struct CameraTransformData;
}

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

class SpeedSuitPowerupData : public UnlockablePowerUpData {
public:
    // The camera placement while the suit runs.
    const Core::Camera::CameraTransformData* cameraData = nullptr;
    float initialSpeedIncrease = 0.0f;
    float initialSpeedIncreaseDuration = 0.0f;
    Engine::AnimationCurve initialSpeedRampUpCurve;
    float minimumMaxSpeed = 0.0f;
    float timeToReachMinimumMaxSpeed = 0.0f;
    float speedIncreasePerSecond = 0.0f;
    float maximumTotalSpeed = 0.0f;
    float durationToNormalityAfterPowerup = 0.0f;
    Engine::AnimationCurve speedRampDownCurve;
    float scoreBoostIncreaseSecondDelay = 0.0f;
    int scoreBoostIncreasePerDelay = 0;
    float delayBeforeSpeedStreaks = 0.0f;
    std::string speedSuitDurationAnalyticsName;
    static void Reflect(Engine::TypeBuilder<SpeedSuitPowerupData>& t);
};

} // namespace Vellgate::Interactables
