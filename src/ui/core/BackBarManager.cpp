#include "ui/core/BackBarManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "ui/menu/BottomBarBackButton.h"

namespace Vellgate::UI::Core {

BackBarManager::BackBarManager(const BackBarManager& other)
    : Engine::Behaviour(other), _backBar(other._backBar), _backBarTransform(other._backBarTransform),
      _transitionDuration(other._transitionDuration), _transitionCurve(other._transitionCurve) {}

BackBarManager::~BackBarManager() { StopSlide(); }

void BackBarManager::ComputeTargets() {
    if (_targetsComputed || !_backBarTransform) return;
    _targetShownYPosition = 0.0f;
    _targetHiddenYPosition = -(_backBarTransform->sizeDelta().y + HiddenMargin);
    _targetsComputed = true;
}

float BackBarManager::targetShownYPosition() {
    ComputeTargets();
    return _targetShownYPosition;
}

float BackBarManager::targetHiddenYPosition() {
    ComputeTargets();
    return _targetHiddenYPosition;
}

bool BackBarManager::isSliding() const { return _hideAndShowRoutine != nullptr; }

float BackBarManager::y() const { return _backBarTransform ? _backBarTransform->anchoredPosition().y : 0.0f; }

void BackBarManager::SetY(float value) {
    if (!_backBarTransform) return;
    Engine::Vector2 position = _backBarTransform->anchoredPosition();
    position.y = value;
    _backBarTransform->setAnchoredPosition(position);
}

void BackBarManager::StopSlide() {
    if (!_hideAndShowRoutine) return;
    // Killed without completing: its step (deactivating the bar) must not
    // run after a later request.
    auto running = std::move(_hideAndShowRoutine);
    running->Kill();
}

void BackBarManager::Slide(float target, std::function<void()> completed) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens || !_backBarTransform) {
        SetY(target);
        if (completed) completed();
        return;
    }
    auto tween =
        tweens->To<float>([this] { return y(); }, [this](float value) { SetY(value); }, target, _transitionDuration);
    tween->SetEase(_transitionCurve);
    Engine::Tween* raw = tween.get();
    tween->OnComplete([this, raw, completed = std::move(completed)] {
        if (_hideAndShowRoutine.get() == raw) _hideAndShowRoutine.reset();
        if (completed) completed();
    });
    _hideAndShowRoutine = std::move(tween);
}

void BackBarManager::ShowBar(bool instant) {
    _shown = true;
    StopSlide();
    if (!_backBar) return;
    _backBar->sceneObject()->SetActive(true);
    if (instant) SetY(targetShownYPosition());
    else Slide(targetShownYPosition(), nullptr);
}

void BackBarManager::HideBar(bool instant) {
    _shown = false;
    StopSlide();
    if (!_backBar) return;
    Engine::SceneObject* bar = _backBar->sceneObject();
    if (instant) {
        SetY(targetHiddenYPosition());
        bar->SetActive(false);
        return;
    }
    Engine::Handle<Engine::SceneObject> held = bar;
    Slide(targetHiddenYPosition(), [held]() mutable {
        if (Engine::SceneObject* live = held.get()) live->SetActive(false);
    });
}

void BackBarManager::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _backBar = map.Map(_backBar);
    _backBarTransform = map.Map(_backBarTransform);
}

void BackBarManager::Reflect(Engine::TypeBuilder<BackBarManager>& t) {
    t.Name("BackBarManager")
        .Base<Engine::Behaviour>()
        .Field("_backBar", &BackBarManager::_backBar)
        .Field("_backBarTransform", &BackBarManager::_backBarTransform)
        .Field("_transitionDuration", &BackBarManager::_transitionDuration)
        .Field("_transitionCurve", &BackBarManager::_transitionCurve);
}

} // namespace Vellgate::UI::Core
