#pragma once
// The camera rig as the intro chunk directs it: its intro animation, its
// scale and the intro's camera theme. The camera host implements it.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Math.h"

namespace Vellgate::Level {

class IIntroCameraRig {
public:
    virtual ~IIntroCameraRig() = default;
    virtual void StartCameraIntroSequenceAnimation() = 0;
    virtual void ToggleCameraAnimation(bool active) = 0;
    virtual void SetRootScale(Engine::Vector3 newScale) = 0;
    virtual void SetRootScale(Engine::Vector3 newScale, float duration, Engine::AnimationCurve curve) = 0;
    // On: the default camera data's intro theme holds the theme selector's
    // override; off: it gives the override back (nothing when it has none).
    virtual void SetIntroThemeOverride(bool active) = 0;
};

} // namespace Vellgate::Level
