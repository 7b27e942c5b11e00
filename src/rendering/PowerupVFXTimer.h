#pragma once
// Plays a powerup's effect and moves its segmented loop on as the
// powerup's time runs down: one loop for each timing of
// _loopChangeTimings crossed downwards since the last update (a jump past
// two timings moves on twice). With _useCustomEndTiming the root effect
// stops once the time left falls to _customEndTiming and plays again when
// it is above (a restarted powerup). Times are seconds left, or shares of
// the duration with _usePercentages.
//
// Follows one DurationPowerup at a time (Setup); unsubscribes when
// destroyed. Unset effects are skipped.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace Vellgate::Interactables {
class DurationPowerup;
}

namespace Vellgate::Rendering {

class SegmentedVFX;
class VFX;

class PowerupVFXTimer : public Engine::Behaviour {
public:
    VFX* _rootVfx = nullptr;
    SegmentedVFX* _segmentedVfx = nullptr;
    bool _usePercentages = false;
    std::vector<float> _loopChangeTimings;
    bool _useCustomEndTiming = false;
    float _customEndTiming = 1.0f;

    PowerupVFXTimer() = default;
    // Copies the designer values only (templates are instantiated).
    PowerupVFXTimer(const PowerupVFXTimer& other)
        : Engine::Behaviour(other), _rootVfx(other._rootVfx), _segmentedVfx(other._segmentedVfx),
          _usePercentages(other._usePercentages), _loopChangeTimings(other._loopChangeTimings),
          _useCustomEndTiming(other._useCustomEndTiming), _customEndTiming(other._customEndTiming) {}

    void Setup(Interactables::DurationPowerup* powerup);
    void PlayVFX();
    void StopVFX();
    void OnTimeLeftUpdated(float remaining, float duration);

    bool playing() const { return _playing; }

protected:
    void OnDestroy() override { _timeLeftUpdated.Unsubscribe(); }

private:
    Engine::Subscription _timeLeftUpdated;
    float _mostRecentTimeRemaining = 0.0f;
    bool _playing = false;
};

} // namespace Vellgate::Rendering
