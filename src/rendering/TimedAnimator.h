#pragma once
// The base of the small animators of props and UI elements: its own clock,
// on the engine's time scale or on the game time scale, optionally started
// at a phase of its own so copies of one template do not move in step. The
// phase comes from the SHA-1 digest of the object's instance id, so it is
// stable for the object's life and lies in [0, duration).
//
// GetT(speed, pingPong): the clock times speed, bounced over [0, 1] with
// period 2, or its remainder of 1 (keeping the sign).

#include "engine/base/AnimationCurve.h"
#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"
#include "ui/core/ITimeResettable.h"

#include <cstdint>
#include <functional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Rendering {

class TimedAnimator : public Engine::Behaviour, public UI::Core::ITimeResettable {
public:
    enum class TimeScaleMode : std::int32_t { EngineTimeScale = 0, GameTimeScale = 1 };
    enum class AnimationMode : std::int32_t { None = 0, PingPong = 1, Loop = 2, Continuous = 3 };
    using GameTimeScale = std::function<float()>;

    // Seconds of one cycle.
    virtual float duration() const = 0;

    float time() const { return _time + (_randomizeTime ? _randomizedTime : 0.0f); }
    float timeScale() const;
    float GetT(float speed, bool pingPong) const;
    // Back to the start, applied at once while enabled.
    void ResetTime() override;

    // The phase's share of a cycle, in [0, 1), for an instance id.
    static double PhaseFraction(std::int32_t instanceId);

    // The game time scale the GameTimeScale mode follows (1 without one).
    static void InitializeType(GameTimeScale gameTimeScale);
    static void ResetTypeForTests();

    TimeScaleMode _timeScaleMode = TimeScaleMode::EngineTimeScale;
    bool _randomizeTime = false;
    float _time = 0.0f;
    float _randomizedTime = 0.0f;

protected:
    virtual void DoUpdate() = 0;
    void Awake() override;
    void Update() override;
    // The frame's step of a Continuous channel: the time scale times the
    // engine frame time.
    float ContinuousStep() const;
    // A colour animator's colour: clamped along the curve between source
    // and target, or in Continuous mode source x speed x ContinuousStep.
    Engine::Color ColorValue(AnimationMode mode, float speed, const Engine::AnimationCurve& curve, Engine::Color source,
                             Engine::Color target) const;
};

} // namespace Vellgate::Rendering
