/*
 * Adds a fixed Euler step to an element's local rotation in a routine, which OnEnable starts at
 * once or after a random wait, and which OnDisable stops before it puts back the rotation that
 * Awake captured.
 */
#include "ui/core/UIRotateTween.h"

#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Vellgate::UI::Core {

void UIRotateTween::Awake() { _startRotation = transform()->localRotation(); }

void UIRotateTween::OnEnable() {
    transform()->setLocalRotation(_startRotation);
    if (_randomStartDelay) {
        StartRoutine(DelayedStart(Engine::Random::shared().Range(_randomMin, _randomMax)));
    } else {
        StartRotation();
    }
}

void UIRotateTween::StartRotation() { StartRoutine(RotateAroundPivot()); }

void UIRotateTween::OnDisable() {
    // Stopping comes first and also cancels a DelayedStart that is still waiting, so no spin
    // begins after the rotation is restored.
    StopAllRoutines();
    transform()->setLocalRotation(_startRotation);
}

Engine::Routine UIRotateTween::RotateAroundPivot() {
    while (sceneObject()->activeSelf()) {
        Engine::Transform* t = transform();
        // The step is not scaled by elapsed time: _axis (0, 0, 1) with _speed 2 turns 2 degrees a
        // frame, which is 120 degrees a second at 60 frames.
        t->setLocalEulerAngles(t->localEulerAngles() + _axis * _speed);
        co_yield nullptr;
    }
}

Engine::Routine UIRotateTween::DelayedStart(float delay) {
    co_yield Engine::WaitForSeconds(delay);
    StartRotation();
}

std::unique_ptr<Engine::Component> UIRotateTween::Clone() const {
    return std::unique_ptr<Engine::Component>(new UIRotateTween(*this));
}

void UIRotateTween::Reflect(Engine::TypeBuilder<UIRotateTween>& t) {
    t.Name("UIRotateTween")
        .Base<Engine::Behaviour>()
        .Field("_speed", &UIRotateTween::_speed)
        .Field("_axis", &UIRotateTween::_axis)
        .Field("_randomStartDelay", &UIRotateTween::_randomStartDelay)
        .Field("_randomMin", &UIRotateTween::_randomMin)
        .Field("_randomMax", &UIRotateTween::_randomMax);
}

} // namespace Vellgate::UI::Core
