#pragma once
// The camera shake of the hack-ball in-run screen (a tap, a hit): after
// shakeDelay it starts at shakeStrength x shakeStrengthMultiplier and falls
// off over shakeDuration as the remaining fraction of the duration to the
// power shakeFalloff; it is 0 before the delay and from the end on, and
// active until delay + duration. The screen sets the multiplier before each
// shake.

#include "run/camera/IShakeStrengthProvider.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run {

class HackBallScreenShakeParams final : public Camera::IShakeStrengthProvider {
public:
    float GetShakeStrength(float time) const override;
    bool IsShakeActive(float time) const override;

    float shakeDelay = 0.0f;
    float shakeDuration = 0.0f;
    float shakeStrength = 0.0f;
    float shakeFalloff = 0.0f;
    float shakeStrengthMultiplier = 1.0f;

    static void Reflect(Engine::TypeBuilder<HackBallScreenShakeParams>& t);
};

} // namespace Vellgate::Run
