/*
 * Runs an endless pulse as a chain of routines: Grow and Shrink each start AimateScale towards one
 * end and pass the other as its onFinish. OnEnable resets to the scale that Awake captured and
 * enters the chain at Grow, at once or through DelayedScaleUp. The target and duration are read
 * when a step starts, so a change to them shows from the next step on.
 */
#include "ui/core/UIScaleTween.h"

#include "engine/base/Random.h"
#include "engine/base/VectorUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/Transform.h"
#include "ui/core/PulseStep.h"

namespace Vellgate::UI::Core {

void UIScaleTween::Awake() { _startScale = transform()->localScale(); }

void UIScaleTween::OnEnable() {
    transform()->setLocalScale(_startScale);
    if (_randomStartDelay) {
        StartRoutine(DelayedScaleUp(Engine::Random::shared().Range(_randomMin, _randomMax)));
    } else {
        Grow();
    }
}

void UIScaleTween::Grow() {
    StartRoutine(AimateScale(transform(), _targetScale, _durationOut, [this] { Shrink(); }));
}

void UIScaleTween::Shrink() {
    StartRoutine(AimateScale(transform(), _startScale, _durationIn, [this] { Grow(); }));
}

Engine::Routine UIScaleTween::AimateScale(Engine::Transform* target, Engine::Vector3 to, float timeInMilliseconds,
                                          std::function<void()> onFinish) {
    Engine::Stopwatch watch = Engine::Stopwatch::StartNew();
    for (;;) {
        const float p = PulseStep::Progress(watch, timeInMilliseconds);
        // The blend starts from the current scale, not from the step's first one, so progress
        // compounds: p of 0.25 and then 0.5 closes 0.625 of the gap between parallel scales.
        target->setLocalScale(Engine::Slerp(target->localScale(), to, p));
        co_yield nullptr;
        // Tested after the yield, so the frame drawn at full progress passes before onFinish
        // starts the next step.
        if (p >= 1.0f) break;
    }
    target->setLocalScale(to);
    if (onFinish) onFinish();
}

Engine::Routine UIScaleTween::DelayedScaleUp(float delay) {
    co_yield Engine::WaitForSeconds(delay);
    Grow();
}

std::unique_ptr<Engine::Component> UIScaleTween::Clone() const {
    return std::unique_ptr<Engine::Component>(new UIScaleTween(*this));
}

void UIScaleTween::Reflect(Engine::TypeBuilder<UIScaleTween>& t) {
    t.Name("UIScaleTween")
        .Base<Engine::Behaviour>()
        .Field("_targetScale", &UIScaleTween::_targetScale)
        .Field("_durationOut", &UIScaleTween::_durationOut)
        .Field("_durationIn", &UIScaleTween::_durationIn)
        .Field("_randomStartDelay", &UIScaleTween::_randomStartDelay)
        .Field("_randomMin", &UIScaleTween::_randomMin)
        .Field("_randomMax", &UIScaleTween::_randomMax);
}

} // namespace Vellgate::UI::Core
