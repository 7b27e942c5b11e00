/*
 * Swings a scale out and back by adding a shrinking share of the punch vector to the scale found
 * at the start. The tween itself runs a plain float from 0 to 1; the setter passes it through the
 * curve and PunchOffset. The start scale lives in storage both lambdas share, so the getter must
 * run before the setter.
 */
#include "ui/core/tweens/UIPunchScaleTween.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::UI::Core::Tweens {

void UIPunchScaleTween::ApplyInitialValue(Engine::Transform& target, const Engine::Vector3& value) const {
    target.setLocalScale(value);
}

float UIPunchScaleTween::PunchOffset(float t, int vibrato, float elasticity) {
    // Swing points 1..n alternate out (+) and back (−elasticity), shrinking
    // linearly; the n + 1 segments between 0, the points and 0 take equal
    // time and are eased in and out.
    const int n = std::max(1, vibrato);
    const float e = std::clamp(elasticity, 0.0f, 1.0f);
    const auto point = [n, e](int k) {
        if (k <= 0 || k > n) return 0.0f;
        // With n = 4 and e = 0.5 the points are 1, -0.375, 0.5 and -0.125.
        const float size = 1.0f - static_cast<float>(k - 1) / static_cast<float>(n);
        return (k % 2 == 1) ? size : -e * size;
    };
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    const float scaled = clamped * static_cast<float>(n + 1);
    // At t = 1 scaled is n + 1, one segment too far. Held to n, local becomes 1 and the result is
    // point(n + 1), which is 0.
    const int segment = std::min(n, static_cast<int>(std::floor(scaled)));
    const float local = scaled - static_cast<float>(segment);
    const float eased = 0.5f * (1.0f - std::cos(local * 3.14159265f));
    return point(segment) + (point(segment + 1) - point(segment)) * eased;
}

std::shared_ptr<Engine::Tween> UIPunchScaleTween::DoAnimate(Engine::TweenManager& tweens,
                                                            Engine::Transform& target) const {
    Engine::Handle<Engine::Transform> transform = &target;
    auto start = std::make_shared<Engine::Vector3>(0.0f);
    // The settings are copied, so a running punch does not read the asset again.
    const Engine::Vector3 punch = _targetValue;
    const int vibrato = _vibrato;
    const float elasticity = _elasticity;
    const Engine::AnimationCurve curve = _animationCurve;
    auto tween = tweens.To<float>(
        [transform, start] {
            // Returns 0 because the tweened value is time; the scale is noted on the side.
            if (Engine::Transform* t = transform.get()) *start = t->localScale();
            return 0.0f;
        },
        [transform, start, punch, vibrato, elasticity, curve](float time) {
            if (Engine::Transform* t = transform.get())
                t->setLocalScale(*start + punch * PunchOffset(curve.Evaluate(time), vibrato, elasticity));
        },
        1.0f, Duration());
    // Linear, since the curve already shapes the time in the setter and another ease would add to
    // it.
    tween->SetEase(Engine::Ease::Linear);
    return tween;
}

void UIPunchScaleTween::Reflect(Engine::TypeBuilder<UIPunchScaleTween>& t) {
    t.Name("UIPunchScaleTween")
        .Base<UITransformTween>()
        .Field("_vibrato", &UIPunchScaleTween::_vibrato)
        .Field("_elasticity", &UIPunchScaleTween::_elasticity);
}

} // namespace Vellgate::UI::Core::Tweens
