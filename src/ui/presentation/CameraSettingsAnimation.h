#pragma once
// Moves a camera settings record between two records, one step a frame on
// the global routine runner (the first in the frame it starts): t grows by
// the scaled frame time over the duration, clamped to 0..1 (a duration of
// 0 or less ends in the first step); the curve, when given, maps t, and its
// value is clamped to 0..1 too, so an overshooting curve stops at the end
// record. Each step sets the placement (position, Euler angles and scale,
// component by component) and the field of view; planes, clear mode and
// background keep the record's values. A new Animate stops the running
// one; with startFromCurrent it starts from where the record is. The
// record must outlive the animation (its owner stops it first).

#include "engine/base/AnimationCurve.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "ui/presentation/CameraSettingsAnimationData.h"

#include <optional>

namespace Vellgate::UI::Presentation {

class CameraSettingsAnimation {
public:
    CameraSettingsAnimation() = default;
    // A copy (in a cloned view) starts idle.
    CameraSettingsAnimation(const CameraSettingsAnimation&) {}
    CameraSettingsAnimation& operator=(const CameraSettingsAnimation&) = delete;
    ~CameraSettingsAnimation();

    void Animate(CameraSettings& updateSettings, const CameraSettings& from, const CameraSettings& to, float duration,
                 const Engine::AnimationCurve* curve, bool startFromCurrent);
    void Animate(CameraSettings& updateSettings, const CameraSettingsAnimationData& animationData,
                 bool startFromCurrent);
    void Stop();

    // Sets the record at fraction value of the way (clamped to 0..1).
    void UpdateCurrentSettings(float value);

private:
    Engine::Routine Run();

    CameraSettings _fromSettings;
    CameraSettings _toSettings;
    float _duration = 0.0f;
    std::optional<Engine::AnimationCurve> _curve;
    CameraSettings* _updatingSettings = nullptr;
    Engine::RoutineHandle _animationRoutine;
};

} // namespace Vellgate::UI::Presentation
