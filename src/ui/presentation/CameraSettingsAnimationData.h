#pragma once
// How a rendered image's camera moves when a screen opens: from one record
// to another over _duration seconds, timed by _animationCurve (over 0..1;
// ease-in-out when created).

#include "engine/base/AnimationCurve.h"
#include "ui/presentation/CameraSettings.h"

namespace Vellgate::UI::Presentation {

struct CameraSettingsAnimationData {
    CameraSettings _fromSettings;
    CameraSettings _toSettings;
    float _duration = 0.0f;
    Engine::AnimationCurve _animationCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    const CameraSettings& fromSettings() const { return _fromSettings; }
    const CameraSettings& toSettings() const { return _toSettings; }
    float duration() const { return _duration; }
    const Engine::AnimationCurve& animationCurve() const { return _animationCurve; }
};

} // namespace Vellgate::UI::Presentation
