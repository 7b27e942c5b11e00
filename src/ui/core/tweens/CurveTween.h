#pragma once
// Tweens a value along a designer's curve: the library runs a linear clock
// from 0 to 1 and the curve turns it into progress from the value the
// target had when the tween began (after its delay) to the end value.

#include "engine/base/AnimationCurve.h"
#include "engine/tween/TweenManager.h"

#include <functional>
#include <memory>

namespace Vellgate::UI::Core::Tweens {

template <class T, class Blend>
std::shared_ptr<Engine::Tween> CurveTween(Engine::TweenManager& tweens, std::function<T()> getter,
                                          std::function<void(T)> setter, T end, float duration,
                                          const Engine::AnimationCurve& curve, Blend blend) {
    auto start = std::make_shared<T>();
    auto tween = tweens.To<float>(
        [start, getter = std::move(getter)] {
            *start = getter();
            return 0.0f;
        },
        [start, setter = std::move(setter), end, curve, blend](float t) {
            setter(blend(*start, end, curve.Evaluate(t)));
        },
        1.0f, duration);
    tween->SetEase(Engine::Ease::Linear);
    return tween;
}

} // namespace Vellgate::UI::Core::Tweens
