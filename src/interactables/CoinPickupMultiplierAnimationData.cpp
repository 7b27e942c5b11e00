/*
 * Builds the tweens that move coin models apart or together, and runs a follow-up action when they
 * have ended. Animate creates one tween for x and one for y per model; its result is meant to be
 * handed to AfterTweens, which waits in a routine. Nothing here stores a running tween, so one
 * data object can serve many coins at once.
 */
#include "interactables/CoinPickupMultiplierAnimationData.h"

#include "core/app/RoutineUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace Vellgate::Interactables {

namespace {

// One axis of a model's local position; a destroyed model is left alone.
std::shared_ptr<Engine::Tween> AxisTween(Engine::TweenManager& tweens, Engine::Transform& model, int axis, float end,
                                         float duration, const Engine::AnimationCurve& curve) {
    // The tween can outlive the model, so both lambdas look it up through a handle on every call
    // instead of keeping the raw pointer.
    Engine::Handle<Engine::Transform> handle(&model);
    auto tween = tweens.To<float>(
        [handle, axis]() {
            Engine::Transform* t = handle.get();
            return t ? t->localPosition()[axis] : 0.0f;
        },
        [handle, axis](float value) {
            if (Engine::Transform* t = handle.get()) {
                // The x and y tweens of a model run at the same time, so each reads the current
                // position and replaces its own axis only; writing a remembered position would
                // undo the other's progress.
                Engine::Vector3 p = t->localPosition();
                p[axis] = value;
                t->setLocalPosition(p);
            }
        },
        end, duration);
    // The target is what lets TweenManager::Kill(model) in CoinPickupBase find both tweens of a
    // model.
    tween->SetEase(curve).SetTarget(&model);
    return tween;
}

// Parameters are taken by value because the routine's frame must own them after the caller has
// returned.
Engine::Routine WaitThenInvoke(std::vector<std::shared_ptr<Engine::Tween>> tweens, std::function<void()> action) {
    for (const auto& tween : tweens)
        while (tween->keepWaiting())
            co_yield nullptr;
    action();
}

} // namespace

std::vector<std::shared_ptr<Engine::Tween>>
CoinPickupMultiplierAnimationData::Animate(const std::vector<Engine::Transform*>& models, bool spread) const {
    std::vector<std::shared_ptr<Engine::Tween>> result;
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) return result;
    for (std::size_t k = 0; k < models.size(); ++k) {
        result.push_back(AxisTween(*tweens, *models[k], 0, spread ? SpreadX(k) : 0.0f, _xDuration, _animationCurveX));
        result.push_back(AxisTween(*tweens, *models[k], 1, _animationMagnitudeY, _yDuration, _animationCurveY));
    }
    return result;
}

void CoinPickupMultiplierAnimationData::AfterTweens(std::vector<std::shared_ptr<Engine::Tween>> tweens,
                                                    std::function<void()> action) {
    Core::App::RoutineUtil::StartRoutine(WaitThenInvoke(std::move(tweens), std::move(action)));
}

void CoinPickupMultiplierAnimationData::Reflect(Engine::TypeBuilder<CoinPickupMultiplierAnimationData>& t) {
    t.Name("CoinPickupMultiplierAnimationData")
        .Field("_animationCurveX", &CoinPickupMultiplierAnimationData::_animationCurveX)
        .Field("_animationCurveY", &CoinPickupMultiplierAnimationData::_animationCurveY)
        .Field("_animationMagnitudeX", &CoinPickupMultiplierAnimationData::_animationMagnitudeX)
        .Field("_animationMagnitudeY", &CoinPickupMultiplierAnimationData::_animationMagnitudeY)
        .Field("_xDuration", &CoinPickupMultiplierAnimationData::_xDuration)
        .Field("_yDuration", &CoinPickupMultiplierAnimationData::_yDuration);
}

} // namespace Vellgate::Interactables
