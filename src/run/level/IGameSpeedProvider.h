#pragma once
// The run's forward speed in world units per second, as the runner, the
// guard, the camera, spawners and the level generator read it, and the
// overrides powerups and jump pads put on it.
//
// Events: onGameSpeedChanged(speed) with every speed update (also when the
// value did not change), onRunningSpeedChanged(speed) when the speed set by
// the schedule is updated.

#include "engine/base/Event.h"

namespace Vellgate::Run::Level {

class IGameSpeedProvider {
public:
    virtual ~IGameSpeedProvider() = default;

    virtual Engine::EventView<float> onGameSpeedChanged() = 0;
    virtual Engine::EventView<float> onRunningSpeedChanged() = 0;
    virtual float gameSpeed() const = 0;
    // The schedule's speed while an override holds or a transition runs,
    // else gameSpeed.
    virtual float preOverrideGameSpeed() const = 0;
    // The last speed set by the schedule, without overrides.
    virtual float runningSpeed() const = 0;
    // Eases to targetSpeed over transitionTime and holds it there.
    virtual void OverrideGameSpeed(float targetSpeed, float transitionTime) = 0;
    // Holds targetSpeed from now on, without raising onGameSpeedChanged.
    virtual void OverrideGameSpeedContinuously(float targetSpeed) = 0;
    // Eases back to the schedule's speed over transitionTime.
    virtual void EndOverride(float transitionTime) = 0;
    virtual float minSpeed() const = 0;
    virtual float maxSpeed() const = 0;
    virtual float normalizedSpeed() const = 0;
    // The schedule's speed once gameTime seconds have passed, ignoring change
    // times, overrides and bonuses.
    virtual float EstimatedRunSpeedForTime(float gameTime) const = 0;
};

} // namespace Vellgate::Run::Level
