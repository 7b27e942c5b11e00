/*
 * Compares each reported time left with the one before it to find the timings crossed, and moves
 * the effects on accordingly.
 */
#include "rendering/PowerupVFXTimer.h"

#include "interactables/DurationPowerup.h"
#include "rendering/SegmentedVFX.h"

namespace Vellgate::Rendering {

void PowerupVFXTimer::Setup(Interactables::DurationPowerup* powerup) {
    // Dropped first, so a null powerup simply ends the following.
    _timeLeftUpdated.Unsubscribe();
    if (!powerup) return;
    _timeLeftUpdated =
        powerup->timeLeftUpdated().Subscribe([this](Interactables::DurationPowerup&, float remaining, float duration) {
            OnTimeLeftUpdated(remaining, duration);
        });
}

void PowerupVFXTimer::PlayVFX() {
    // With 0 as the previous time, the first update after a play cannot count as crossing a
    // positive timing.
    _mostRecentTimeRemaining = 0.0f;
    _playing = true;
    if (_rootVfx) _rootVfx->Play(0.0f);
}

void PowerupVFXTimer::StopVFX() {
    _playing = false;
    if (_rootVfx) _rootVfx->Stop();
}

void PowerupVFXTimer::OnTimeLeftUpdated(float remaining, float duration) {
    const float r = _usePercentages ? (duration != 0.0f ? remaining / duration : 0.0f) : remaining;
    // Going from 5.2 to 2.8 with timings 5 and 3 crosses both and moves on two loops.
    for (float timing : _loopChangeTimings)
        if (r <= timing && timing < _mostRecentTimeRemaining && _segmentedVfx) _segmentedVfx->PlayNextLoop();
    if (_useCustomEndTiming) {
        if (r <= _customEndTiming && _mostRecentTimeRemaining > _customEndTiming) StopVFX();
        else if (r > _customEndTiming && !_playing) PlayVFX();
    }
    // Stored last, since the checks above need the previous time.
    _mostRecentTimeRemaining = r;
}

} // namespace Vellgate::Rendering
