/*
 * Runs the star as routines that start one another. Awake records the resting look, OnEnable
 * restores it and starts the turning and the first fade-out, and from then on the end of each fade
 * starts the opposite one through its onFinish callback. The fades share _percent and read the
 * current colour and scale back from the objects, so they are meant to run one at a time.
 */
#include "ui/core/UIStarEffect.h"

#include "engine/base/Random.h"
#include "engine/base/VectorUtil.h"
#include "engine/loop/Stopwatch.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "ui/core/PulseStep.h"

namespace Vellgate::UI::Core {

void UIStarEffect::Awake() {
    _graphic = sceneObject()->GetComponent<Engine::Graphic>();
    if (_graphic) _startFade = _graphic->color();
    _startRotation = transform()->localRotation();
    _startScale = transform()->localScale();
    // The target differs from the start colour in alpha alone, so the star keeps its hue while it
    // fades.
    _targetColor = _startFade;
    _targetColor.a = _targetAplha;
}

void UIStarEffect::OnEnable() {
    // A star disabled in mid-fade keeps its half-faded look; going back to the values from Awake
    // makes each enabling start alike.
    if (_graphic) _graphic->setColor(_startFade);
    transform()->setLocalRotation(_startRotation);
    transform()->setLocalScale(_startScale);
    StartRoutine(RotateAroundPivot());
    if (_randomStartDelay) {
        StartRoutine(DelayedStart(Engine::Random::shared().Range(_randomMin, _randomMax)));
    } else {
        AnimateOut();
    }
}

void UIStarEffect::AnimateIn() {
    // The last argument allows the random wait, so the star can rest only at its faded end;
    // AnimateOut passes false and follows at once.
    StartRoutine(AimateScale(
        _startFade, _startScale, _durationIn, [this] { AnimateOut(); }, true));
}

void UIStarEffect::AnimateOut() {
    StartRoutine(AimateScale(
        _targetColor, _targetScale, _durationOut, [this] { AnimateIn(); }, false));
}

Engine::Routine UIStarEffect::RotateAroundPivot() {
    while (sceneObject()->activeSelf()) {
        Engine::Transform* t = transform();
        t->setLocalEulerAngles(t->localEulerAngles() + _axis * _speed);
        co_yield nullptr;
    }
}

Engine::Routine UIStarEffect::DelayedStart(float delay) {
    co_yield Engine::WaitForSeconds(delay);
    AnimateOut();
}

// Colour, scale and callback are taken by value because they must live in the routine's frame,
// beyond the call that started it.
Engine::Routine UIStarEffect::AimateScale(Engine::Color targetColor, Engine::Vector3 targetScale,
                                          float timeInMilliseconds, std::function<void()> onFinish,
                                          bool useRandomDelay) {
    if (_randomDelayBetweenFades && useRandomDelay) {
        co_yield Engine::WaitForSeconds(Engine::Random::shared().Range(_fadeRandomMin, _fadeRandomMax));
    }
    Engine::Stopwatch watch = Engine::Stopwatch::StartNew();
    // Reset before the loop: the previous fade left 1 here, which would skip this one entirely.
    _percent = 0.0f;
    while (_percent < 1.0f) {
        _percent = PulseStep::Progress(watch, timeInMilliseconds);
        Sample(targetColor, targetScale, _percent);
        co_yield nullptr;
    }
    Sample(targetColor, targetScale, 1.0f);
    if (onFinish) onFinish();
}

void UIStarEffect::Sample(const Engine::Color& targetColor, const Engine::Vector3& targetScale, float p) {
    // The arc's end is the target up to rounding: land on it exactly.
    if (p >= 1.0f) {
        if (_graphic) _graphic->setColor(targetColor);
        transform()->setLocalScale(targetScale);
        return;
    }
    // Each step starts from the current colour, not from the start colour, so the steps compound.
    // For an alpha going from 1 to 0, a factor of 0.1 gives 0.9, and a factor of 0.2 on the next
    // frame gives 0.72.
    if (_graphic) _graphic->setColor(Engine::Lerp(_graphic->color(), targetColor, p));
    transform()->setLocalScale(Engine::Slerp(transform()->localScale(), targetScale, p));
}

std::unique_ptr<Engine::Component> UIStarEffect::Clone() const {
    return std::unique_ptr<Engine::Component>(new UIStarEffect(*this));
}

void UIStarEffect::Reflect(Engine::TypeBuilder<UIStarEffect>& t) {
    t.Name("UIStarEffect")
        .Base<Engine::Behaviour>()
        .Field("_targetAplha", &UIStarEffect::_targetAplha)
        .Field("_targetScale", &UIStarEffect::_targetScale)
        .Field("_durationOut", &UIStarEffect::_durationOut)
        .Field("_durationIn", &UIStarEffect::_durationIn)
        .Field("_speed", &UIStarEffect::_speed)
        .Field("_axis", &UIStarEffect::_axis)
        .Field("_randomStartDelay", &UIStarEffect::_randomStartDelay)
        .Field("_randomMin", &UIStarEffect::_randomMin)
        .Field("_randomMax", &UIStarEffect::_randomMax)
        .Field("_randomDelayBetweenFades", &UIStarEffect::_randomDelayBetweenFades)
        .Field("_fadeRandomMin", &UIStarEffect::_fadeRandomMin)
        .Field("_fadeRandomMax", &UIStarEffect::_fadeRandomMax);
}

} // namespace Vellgate::UI::Core
