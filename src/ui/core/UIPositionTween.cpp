/*
 * Slides _target between two anchored positions with at most one tween at a time. Awake places it
 * without a move; SetState then settles whether to ignore the request, jump or start a tween, and
 * _isIn holds the place asked for from the moment the move begins, not when it ends. _tween is
 * kept so that SetState and OnDestroy can stop it.
 */
#include "ui/core/UIPositionTween.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace Vellgate::UI::Core {

void UIPositionTween::Awake() {
    _isIn = _startsIn;
    Place(_isIn);
}

void UIPositionTween::OnDestroy() {
    if (_tween) _tween->Kill(false);
    _tween.reset();
}

void UIPositionTween::Place(bool isIn) {
    if (_target) _target->setAnchoredPosition(isIn ? _inPosition : _outPosition);
}

void UIPositionTween::SetState(bool isIn, bool instant) {
    // Asked for the place it is at or moving to: a running move goes on
    // (stopping it would leave the panel half-way, still animating).
    if (!instant && isIn == _isIn) return;
    if (_tween) {
        _tween->Kill(false);
        _tween.reset();
    }
    if (instant) {
        _isIn = isIn;
        _isAnimating = false;
        Place(isIn);
        return;
    }
    _isIn = isIn;
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    // With no target or no tween manager the panel jumps, so isAnimating does not wait for a move
    // that cannot run.
    if (!_target || !tweens) {
        _isAnimating = false;
        Place(isIn);
        return;
    }
    _isAnimating = true;
    Engine::Handle<Engine::RectTransform> target = _target;
    const Engine::Vector2 end = isIn ? _inPosition : _outPosition;
    // Shared by both callbacks: the getter stores the start position and the setter reads it. The
    // tween itself runs from 0 to 1, so from (0,-200) to (0,0) a value of 0.25 gives (0,-150).
    auto from = std::make_shared<Engine::Vector2>(0.0f);
    auto tween = tweens->To<float>(
        [target, from] {
            if (target) *from = target->anchoredPosition();
            return 0.0f;
        },
        [target, from, end](float t) {
            if (target) target->setAnchoredPosition(*from + (end - *from) * t);
        },
        1.0f, isIn ? _animationTimeIn : _animationTimeOut);
    tween->SetEase(isIn ? _animationCurveIn : _animationCurveOut).SetTarget(_target);
    // A handle rather than plain this, since the callback checks that the component still exists.
    Engine::Handle<UIPositionTween> self = this;
    tween->OnComplete([self] {
        if (self) self->_isAnimating = false;
    });
    _tween = std::move(tween);
}

std::unique_ptr<Engine::Component> UIPositionTween::Clone() const {
    auto copy = std::unique_ptr<UIPositionTween>(new UIPositionTween(*this));
    // The copied pointer is the original's tween; if kept, the copy would stop that move in its
    // own SetState or OnDestroy.
    copy->_tween.reset();
    copy->_isAnimating = false;
    return copy;
}

void UIPositionTween::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _target = map.Map(_target);
}

void UIPositionTween::Reflect(Engine::TypeBuilder<UIPositionTween>& t) {
    t.Name("UIPositionTween")
        .Base<Engine::Behaviour>()
        .Field("_target", &UIPositionTween::_target)
        .Field("_startsIn", &UIPositionTween::_startsIn)
        .Field("_inPosition", &UIPositionTween::_inPosition)
        .Field("_animationTimeIn", &UIPositionTween::_animationTimeIn)
        .Field("_animationCurveIn", &UIPositionTween::_animationCurveIn)
        .Field("_outPosition", &UIPositionTween::_outPosition)
        .Field("_animationTimeOut", &UIPositionTween::_animationTimeOut)
        .Field("_animationCurveOut", &UIPositionTween::_animationCurveOut);
}

} // namespace Vellgate::UI::Core
