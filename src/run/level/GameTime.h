#pragma once
// The run's game time (see IGameTime). One clock for the application; the
// binding starts it at base 0, so it stands still until a run sets the base
// to 1. Modifiers run on engine time: one finishes even while the base is
// 0. A modifier that completes in a frame is removed before that frame's
// time scale is computed, so a modifier ending away from 1 snaps back.
//
// A modifier with a duration of 0 or less is complete at once: its factor
// is its target until the next Update removes it (a zero-length ease would
// otherwise make the time scale, and every position after it, NaN).
//
// Per-frame work allocates nothing once the modifier list has grown.

#include "core/values/EventVariableFloat.h"
#include "engine/base/AnimationCurve.h"
#include "run/level/IGameTime.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run::Level {

class GameTime final : public IGameTime {
public:
    enum class CurveChoice : int { Easing = 0, Animation = 1 };

    class TimeModifier {
    public:
        TimeModifier(float startValue, float targetValue, float duration, Core::Util::Easings::Functions curve);
        TimeModifier(float startValue, float targetValue, float duration, Engine::AnimationCurve animCurve);

        // _time / _duration clamped to [0, 1]; 1 for a duration of 0 or less.
        float progress() const;
        // Not clamped: an overshooting curve overshoots the factor.
        float factor() const;
        void Advance(float seconds) { _time += seconds; }

    private:
        float _startValue;
        float _targetValue;
        float _duration;
        float _time = 0.0f;
        Core::Util::Easings::Functions _curve = Core::Util::Easings::Functions::Linear;
        Engine::AnimationCurve _animCurve;
        CurveChoice _chosenCurve = CurveChoice::Easing;
    };

    explicit GameTime(float baseTimeScale);

    float GetTimeScale() const override;
    void AddTimeModifier(float timeScale, float duration, Core::Util::Easings::Functions curve) override;
    void AddTimeModifier(float startValue, float targetValue, float duration,
                         Core::Util::Easings::Functions curve) override;
    void AddTimeModifier(float startValue, float targetValue, float duration,
                         const Engine::AnimationCurve& animCurve) override;
    void RemoveTimeModifiers() override;
    // With the engine's scaled frame time.
    void Update() override;
    // One frame of frameTime seconds of engine time.
    void Update(float frameTime);

    Core::Values::EventVariableFloat& baseTimeScale() override { return _baseTimeScale; }
    const Core::Values::IEventVariable<float>& timeScale() const override { return _timeScale; }
    const Core::Values::IEventVariable<float>& time() const override { return _time; }
    float deltaTime() const override { return _deltaTime; }
    std::size_t modifierCount() const { return _modifiers.size(); }

    static void Reflect(Engine::TypeBuilder<GameTime>& t);

private:
    void Reevaluate() { _timeScale.setValue(GetTimeScale()); }

    Core::Values::EventVariableFloat _baseTimeScale;
    std::vector<TimeModifier> _modifiers;
    Core::Values::EventVariableFloat _timeScale{1.0f};
    Core::Values::EventVariableFloat _time{0.0f};
    float _deltaTime = 0.0f;
    Engine::Subscription _baseChanged;
};

} // namespace Vellgate::Run::Level
