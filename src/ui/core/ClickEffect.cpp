/*
 * Runs the bounce as a chain of scale tweens on one rect, where the completion of each step starts
 * the next: shrink, ButtonUp, OnFinishOut. _isPointerDown holds the chain at the shrunken scale
 * until the release. CompleteRunning finishes what is left of a chain before a new step begins or
 * when the component is disabled.
 */
#include "ui/core/ClickEffect.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Vellgate::UI::Core {

void ClickEffect::Start() {
    _selectable = sceneObject()->GetComponent<Engine::Selectable>();
    if (_rectToScale) _startScale = _rectToScale->localScale();
    _started = true;
}

void ClickEffect::OnEnable() {
    // A disable during a press can leave the rect at _minScale, so the start scale is put back.
    // Before Start has run, _startScale is still its default of 1 and would overwrite the rect's
    // own scale.
    if (_rectToScale && _started) _rectToScale->setLocalScale(_startScale);
}

void ClickEffect::OnDisable() { CompleteRunning(); }

bool ClickEffect::Reacts() const {
    return sceneObject()->activeInHierarchy() && _rectToScale && _selectable && _selectable->interactable();
}

void ClickEffect::OnPointerDown(Engine::PointerEventData&) {
    if (!Reacts()) return;
    // Set before AnimateScale, which completes older steps: a finished shrink then calls ButtonUp,
    // and this flag stops it from starting a rise.
    _isPointerDown = true;
    StopAllRoutines();
    _isMovingUp = false;
    AnimateScale(_minScale, _durationIn, [this] { ButtonUp(); });
}

void ClickEffect::OnPointerUp(Engine::PointerEventData&) {
    if (!Reacts()) return;
    _isPointerDown = false;
    if (!_isMovingUp) ButtonUp();
}

void ClickEffect::ButtonUp() {
    if (_isPointerDown || !sceneObject()->activeInHierarchy()) return;
    _isMovingUp = true;
    // The scales are absolute, not factors of the start scale. With the defaults the rise to 1.05
    // and the return take 0.06 seconds each, half of 0.12.
    AnimateScale(_maxScale, _durationOut * 0.5f, [this] { OnFinishOut(); });
}

void ClickEffect::OnFinishOut() {
    AnimateScale(_startScale, _durationOut * 0.5f, [this] { _isMovingUp = false; });
}

void ClickEffect::CompleteRunning() {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens || !_rectToScale) return;
    // Completing a step may start the next one (the shrink hands over to the
    // rise, the rise to the return): complete until none is left.
    for (int i = 0; i < 4 && tweens->Kill(_rectToScale, true) > 0; ++i) {
    }
}

void ClickEffect::AnimateScale(Engine::Vector3 to, float seconds, std::function<void()> onDone) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens || !_rectToScale) return;
    CompleteRunning();
    // The tween may outlive the rect or this component, so its callbacks hold handles and test
    // them before use.
    Engine::Handle<Engine::RectTransform> rect = _rectToScale;
    Engine::Handle<ClickEffect> self = this;
    auto tween = tweens->To<Engine::Vector3>([rect] { return rect ? rect->localScale() : Engine::Vector3(1.0f); },
                                             [rect](Engine::Vector3 v) {
                                                 if (rect) rect->setLocalScale(v);
                                             },
                                             to, seconds);
    // The target set here is what CompleteRunning looks for when it kills the rect's tweens.
    tween->SetTarget(_rectToScale).OnComplete([self, onDone] {
        if (self && onDone) onDone();
    });
}

std::unique_ptr<Engine::Component> ClickEffect::Clone() const {
    return std::unique_ptr<Engine::Component>(new ClickEffect(*this));
}

void ClickEffect::Reflect(Engine::TypeBuilder<ClickEffect>& t) {
    t.Name("ClickEffect")
        .Base<Engine::Behaviour>()
        .Field("_rectToScale", &ClickEffect::_rectToScale)
        .Field("_minScale", &ClickEffect::_minScale)
        .Field("_maxScale", &ClickEffect::_maxScale)
        .Field("_durationIn", &ClickEffect::_durationIn)
        .Field("_durationOut", &ClickEffect::_durationOut);
}

} // namespace Vellgate::UI::Core
