/*
 * Computes a shake's strength and running state from the seconds since its start, without keeping
 * any state between calls.
 */
#include "run/camera/CameraShakeParameters.h"

#include "engine/reflect/TypeBuilder.h"

#include <cmath>

namespace Vellgate::Run::Camera {

float CameraShakeParameters::GetShakeStrength(float t) const {
    const float end = _shakeDelay + _shakeDuration;
    // A duration of 0 returns here for every t, so the division below never sees it. Delay 0.5,
    // duration 2, strength 1 and falloff 2 at t = 1.5 give (1 / 2)^2 = 0.25.
    if (t < _shakeDelay || t >= end) return 0.0f;
    return _shakeStrength * std::pow((end - t) / _shakeDuration, _shakeFalloff);
}

bool CameraShakeParameters::IsShakeActive(float t) const { return t < _shakeDuration + _shakeDelay; }

void CameraShakeParameters::Reflect(Engine::TypeBuilder<CameraShakeParameters>& t) {
    t.Name("CameraShakeParameters")
        .Implements<IShakeStrengthProvider>()
        .Field("_shakeDelay", &CameraShakeParameters::_shakeDelay)
        .Field("_shakeDuration", &CameraShakeParameters::_shakeDuration)
        .Field("_shakeStrength", &CameraShakeParameters::_shakeStrength)
        .Field("_shakeFalloff", &CameraShakeParameters::_shakeFalloff);
}

} // namespace Vellgate::Run::Camera
