/*
 * Turns frame time into game time by scaling it with the base scale times the factor of each
 * active modifier. Update advances the modifiers, drops the finished ones and then applies the
 * scale that is left. Adding or clearing modifiers, or a change of the base scale, calls
 * Reevaluate between updates.
 */
#include "run/level/GameTime.h"

#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Run::Level {

using Core::Util::Easings;

GameTime::TimeModifier::TimeModifier(float startValue, float targetValue, float duration, Easings::Functions curve)
    : _startValue(startValue), _targetValue(targetValue), _duration(duration), _curve(curve) {}

GameTime::TimeModifier::TimeModifier(float startValue, float targetValue, float duration,
                                     Engine::AnimationCurve animCurve)
    : _startValue(startValue), _targetValue(targetValue), _duration(duration), _animCurve(std::move(animCurve)),
      _chosenCurve(CurveChoice::Animation) {}

float GameTime::TimeModifier::progress() const {
    // Written as a negated test so that a NaN duration also counts as finished, along with 0 and
    // negative ones.
    if (!(_duration > 0.0f)) return 1.0f;
    const float p = _time / _duration;
    return p < 0.0f ? 0.0f : (p > 1.0f ? 1.0f : p);
}

float GameTime::TimeModifier::factor() const {
    const float p = progress();
    // The eased value is not clamped here, so a curve that overshoots carries the factor past its
    // target. From 0.2 to 1 with an eased value of 0.5 the factor is 0.6.
    const float e = _chosenCurve == CurveChoice::Animation ? _animCurve.Evaluate(p) : Easings::Interpolate(p, _curve);
    return _startValue + (_targetValue - _startValue) * e;
}

GameTime::GameTime(float baseTimeScale) : _baseTimeScale(baseTimeScale) {
    // The handler captures this, so the object must stay at its address while the subscription
    // lives.
    _baseChanged = _baseTimeScale.onChanged().Subscribe([this](const float&) { Reevaluate(); });
}

float GameTime::GetTimeScale() const {
    float scale = _baseTimeScale.value();
    for (const TimeModifier& modifier : _modifiers)
        scale *= modifier.factor();
    return scale;
}

void GameTime::AddTimeModifier(float timeScale, float duration, Easings::Functions curve) {
    // Easing back to 1 means that dropping the modifier at its end causes no jump in the scale.
    AddTimeModifier(timeScale, 1.0f, duration, curve);
}

void GameTime::AddTimeModifier(float startValue, float targetValue, float duration, Easings::Functions curve) {
    _modifiers.emplace_back(startValue, targetValue, duration, curve);
    Reevaluate();
}

void GameTime::AddTimeModifier(float startValue, float targetValue, float duration,
                               const Engine::AnimationCurve& animCurve) {
    _modifiers.emplace_back(startValue, targetValue, duration, animCurve);
    Reevaluate();
}

void GameTime::RemoveTimeModifiers() {
    _modifiers.clear();
    Reevaluate();
}

void GameTime::Update() { Update(Engine::Time::deltaTime()); }

void GameTime::Update(float frameTime) {
    // Runs from back to front so that an erase shifts only entries already advanced in this pass.
    for (std::size_t i = _modifiers.size(); i-- > 0;) {
        _modifiers[i].Advance(frameTime);
        if (_modifiers[i].progress() >= 1.0f) _modifiers.erase(_modifiers.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Read after the erasing, so a modifier that ends in this frame no longer slows any of it.
    const float scale = GetTimeScale();
    _timeScale.setValue(scale);
    _time.setValue(_time.value() + frameTime * scale);
    _deltaTime = frameTime * scale;
}

void GameTime::Reflect(Engine::TypeBuilder<GameTime>& t) {
    t.Name("GameTime").Implements<IGameTime>().Constructor<float>({"baseTimeScale"});
}

} // namespace Vellgate::Run::Level
