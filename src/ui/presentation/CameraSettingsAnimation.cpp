/*
 * Blends a live camera settings record from a start to an end record, frame by frame. Both Animate
 * overloads end in the first one, which stores the inputs, stops the running routine and starts
 * Run. Run turns frame time into a fraction and hands it to UpdateCurrentSettings, which writes
 * the record. The end points and the curve are held as members, while the target is held by
 * pointer.
 */
#include "ui/presentation/CameraSettingsAnimation.h"

#include "core/app/RoutineUtil.h"
#include "engine/loop/Time.h"

#include <algorithm>

namespace Vellgate::UI::Presentation {

namespace {
float Lerp(float from, float to, float w) { return from + (to - from) * w; }
Engine::Vector3 Lerp(const Engine::Vector3& from, const Engine::Vector3& to, float w) {
    return Engine::Vector3(Lerp(from.x, to.x, w), Lerp(from.y, to.y, w), Lerp(from.z, to.z, w));
}
} // namespace

// Run works on this object's members from the global runner, so it must be stopped before they are
// gone.
CameraSettingsAnimation::~CameraSettingsAnimation() { Stop(); }

void CameraSettingsAnimation::Animate(CameraSettings& updateSettings, const CameraSettings& from,
                                      const CameraSettings& to, float duration, const Engine::AnimationCurve* curve,
                                      bool startFromCurrent) {
    _updatingSettings = &updateSettings;
    // The start has a member of its own because the steps write into updateSettings, which would
    // otherwise shift the value they blend from.
    _fromSettings = startFromCurrent ? CameraSettings::CopyOf(updateSettings) : from;
    _toSettings = to;
    _duration = duration;
    _curve = curve ? std::optional<Engine::AnimationCurve>(*curve) : std::nullopt;
    Stop();
    _animationRoutine = Vellgate::Core::App::RoutineUtil::StartRoutine(Run());
}

void CameraSettingsAnimation::Animate(CameraSettings& updateSettings, const CameraSettingsAnimationData& animationData,
                                      bool startFromCurrent) {
    Animate(updateSettings, animationData.fromSettings(), animationData.toSettings(), animationData.duration(),
            &animationData.animationCurve(), startFromCurrent);
}

void CameraSettingsAnimation::Stop() {
    if (_animationRoutine) Vellgate::Core::App::RoutineUtil::StopRoutine(_animationRoutine);
    _animationRoutine = Engine::RoutineHandle();
}

Engine::Routine CameraSettingsAnimation::Run() {
    float t = 0.0f;
    while (true) {
        // A duration of 0 or less ends in the first step.
        t = _duration > 0.0f ? std::clamp(t + Engine::Time::deltaTime() / _duration, 0.0f, 1.0f) : 1.0f;
        UpdateCurrentSettings(_curve ? _curve->Evaluate(t) : t);
        co_yield nullptr;
        if (t >= 1.0f) co_return;
    }
}

void CameraSettingsAnimation::UpdateCurrentSettings(float value) {
    if (!_updatingSettings) return;
    const float w = std::clamp(value, 0.0f, 1.0f);
    TransformSetup& setup = _updatingSettings->cameraTransformSetup();
    const TransformSetup& from = _fromSettings.cameraTransformSetup();
    const TransformSetup& to = _toSettings.cameraTransformSetup();
    setup.position = Lerp(from.position, to.position, w);
    // Angles blend as plain numbers, so 350 to 10 runs down through 180 at the half.
    setup.rotation = Lerp(from.rotation, to.rotation, w);
    setup.scale = Lerp(from.scale, to.scale, w);
    _updatingSettings->fieldOfView = Lerp(_fromSettings.fieldOfView, _toSettings.fieldOfView, w);
}

} // namespace Vellgate::UI::Presentation
