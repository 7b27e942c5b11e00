#pragma once
// The run's game time: a base time scale (observable, 0 until a run sets
// it to 1) times the active time modifiers, each ramping from its time
// scale back to full speed over its duration along an easing curve.

#include "core/util/Easings.h"

namespace Vellgate::Core::Values {
class EventVariableFloat;
}

namespace Vellgate::Run::Level {

class IGameTime {
public:
    virtual ~IGameTime() = default;
    // The base times every modifier's current factor.
    virtual float GetTimeScale() const = 0;
    virtual void AddTimeModifier(float timeScale, float duration, Core::Util::Easings::Functions curve) = 0;
    virtual Core::Values::EventVariableFloat& baseTimeScale() = 0;
    // Game seconds elapsed.
    virtual Core::Values::EventVariableFloat& time() = 0;
};

} // namespace Vellgate::Run::Level
