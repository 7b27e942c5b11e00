#pragma once
// Designer data of one kind of camera shake (death, demolition, ...): after
// shakeDelay seconds it starts at shakeStrength (the largest displacement
// of the rig, in its local units) and decays to 0 over shakeDuration,
// linearly for a falloff of 1 and faster for larger exponents. It counts as
// running from its start, during the delay too, until delay + duration.

#include "run/camera/IShakeStrengthProvider.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run::Camera {

class CameraShakeParameters : public IShakeStrengthProvider {
public:
    float shakeDelay() const { return _shakeDelay; }
    float shakeDuration() const { return _shakeDuration; }
    float shakeStrength() const { return _shakeStrength; }
    float shakeFalloff() const { return _shakeFalloff; }

    float GetShakeStrength(float t) const override;
    bool IsShakeActive(float t) const override;

    float _shakeDelay = 0.0f;
    float _shakeDuration = 0.0f;
    float _shakeStrength = 0.0f;
    float _shakeFalloff = 1.0f;

    static void Reflect(Engine::TypeBuilder<CameraShakeParameters>& t);
};

} // namespace Vellgate::Run::Camera
