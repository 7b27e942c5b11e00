/*
 * Tweens a transform's local scale through a handle that both lambdas copy. When the asset uses an
 * initial value, UITween::Animate has written it before DoAnimate runs, so the getter starts from
 * it.
 */
#include "ui/core/tweens/UIScaleTween.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "ui/core/tweens/CurveTween.h"

namespace Vellgate::UI::Core::Tweens {

void UIScaleTween::ApplyInitialValue(Engine::Transform& target, const Engine::Vector3& value) const {
    target.setLocalScale(value);
}

std::shared_ptr<Engine::Tween> UIScaleTween::DoAnimate(Engine::TweenManager& tweens, Engine::Transform& target) const {
    Engine::Handle<Engine::Transform> transform = &target;
    // The blend is not clamped, so a curve that overshoots shows: from 1 to 2, t = 1.1 gives a
    // scale of 2.1.
    return CurveTween<Engine::Vector3>(
        tweens,
        [transform] {
            Engine::Transform* t = transform.get();
            return t ? t->localScale() : Engine::Vector3(0.0f);
        },
        [transform](Engine::Vector3 v) {
            if (Engine::Transform* t = transform.get()) t->setLocalScale(v);
        },
        _targetValue, Duration(), _animationCurve,
        [](Engine::Vector3 a, Engine::Vector3 b, float t) { return a + (b - a) * t; });
}

void UIScaleTween::Reflect(Engine::TypeBuilder<UIScaleTween>& t) {
    t.Name("Tweens.UIScaleTween").Base<UITransformTween>();
}

} // namespace Vellgate::UI::Core::Tweens
