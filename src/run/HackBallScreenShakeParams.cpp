/*
 * Computes a delayed, decaying camera shake from elapsed time and the reflected fields, holding no
 * state of its own between calls.
 */
#include "run/HackBallScreenShakeParams.h"

#include "engine/reflect/TypeBuilder.h"

#include <cmath>

namespace Vellgate::Run {

float HackBallScreenShakeParams::GetShakeStrength(float time) const {
    const float end = shakeDelay + shakeDuration;
    // The negated comparison also turns away a NaN duration, which the other two tests let
    // through.
    if (time < shakeDelay || time >= end || !(shakeDuration > 0.0f)) return 0.0f;
    // With delay 0.5, duration 2, strength 3, multiplier 1 and falloff 2, time 1.5 gives 3 x (1 /
    // 2)^2 = 0.75.
    return shakeStrength * shakeStrengthMultiplier * std::pow((end - time) / shakeDuration, shakeFalloff);
}

// Already true during the delay, while the strength is still 0.
bool HackBallScreenShakeParams::IsShakeActive(float time) const { return time < shakeDuration + shakeDelay; }

void HackBallScreenShakeParams::Reflect(Engine::TypeBuilder<HackBallScreenShakeParams>& t) {
    t.Name("HackBallScreenShakeParams")
        .Implements<Camera::IShakeStrengthProvider>()
        .Field("shakeDelay", &HackBallScreenShakeParams::shakeDelay)
        .Field("shakeDuration", &HackBallScreenShakeParams::shakeDuration)
        .Field("shakeStrength", &HackBallScreenShakeParams::shakeStrength)
        .Field("shakeFalloff", &HackBallScreenShakeParams::shakeFalloff)
        .Field("shakeStrengthMultiplier", &HackBallScreenShakeParams::shakeStrengthMultiplier);
}

} // namespace Vellgate::Run
