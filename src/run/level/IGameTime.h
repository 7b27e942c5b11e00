#pragma once
// The run's own clock: a base time scale times every active time modifier.
// A modifier eases from a start factor to a target factor over a duration
// of engine time and is then dropped, so a modifier from 0 back to 1 lets a
// frozen run start again smoothly. The run calls Update() once a frame and
// scales its frame time and physics step by timeScale.
//
// timeScale reads 1 right after construction; the first Update, change of
// the base or change of the modifiers sets it to the product.

#include "core/util/Easings.h"

namespace Engine {
class AnimationCurve;
}

namespace Vellgate::Core::Values {
class EventVariableFloat;
template <class T>
class IEventVariable;
} // namespace Vellgate::Core::Values

namespace Vellgate::Run::Level {

class IGameTime {
public:
    virtual ~IGameTime() = default;
    // The base times every modifier's current factor.
    virtual float GetTimeScale() const = 0;
    // From timeScale back to 1 over duration.
    virtual void AddTimeModifier(float timeScale, float duration, Core::Util::Easings::Functions curve) = 0;
    virtual void AddTimeModifier(float startValue, float targetValue, float duration,
                                 Core::Util::Easings::Functions curve) = 0;
    virtual void AddTimeModifier(float startValue, float targetValue, float duration,
                                 const Engine::AnimationCurve& animCurve) = 0;
    virtual void RemoveTimeModifiers() = 0;
    // Advances the clock by one engine frame.
    virtual void Update() = 0;

    virtual Core::Values::EventVariableFloat& baseTimeScale() = 0;
    virtual const Core::Values::IEventVariable<float>& timeScale() const = 0;
    virtual const Core::Values::IEventVariable<float>& time() const = 0;
    // The last frame's step in game seconds.
    virtual float deltaTime() const = 0;
};

} // namespace Vellgate::Run::Level
