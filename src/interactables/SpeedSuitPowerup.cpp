/*
 * Drives the speed suit from start to speed-down. OnStarted resets the state and reads the
 * bonuses, then OnUpdate counts down, raises the speed along the ramp and awards score-boost
 * steps. When the time runs out, or the powerup ends early, SpeedDown hands back the speed, the
 * camera and the awarded boost. The _isSpeedingDown flag splits the two phases and decides what
 * updates and restarts do.
 */
#include "interactables/SpeedSuitPowerup.h"

#include "crew/SpeedSuitExtraLifeBonusEffect.h"
#include "crew/SpeedSuitScoreMultiplierIncreaseBonusEffect.h"
#include "interactables/IPowerupRun.h"
#include "interactables/PowerupCameraData.h"
#include "interactables/SpeedSuitPowerupData.h"

#include <algorithm>

namespace Vellgate::Interactables {

// Null when there is no record or it is of another type; the callers check for that.
const SpeedSuitPowerupData* SpeedSuitPowerup::data() const {
    return dynamic_cast<const SpeedSuitPowerupData*>(powerupData());
}

void SpeedSuitPowerup::OnStarted() {
    const SpeedSuitPowerupData* record = data();
    // Set before registering, so the selector finds this activation's camera at once.
    _cameraTransformData.setValue(record ? record->cameraData : nullptr);
    if (auto selector = PowerupCameraData::selector()) selector->RegisterDataProvider(this);
    _elapsedTime = 0.0f;
    _shouldPlaySpeedStreaks = false;
    _isSpeedingDown = false;
    _currentSpeedSuitSpeedIncrease = 0.0f;
    _scoreBoostAwarded = 0;
    _scoreBoostActivations = 0;
    const Crew::IBonusEffectService* bonus = bonusEffectService();
    // One hit is the base: with no bonus the first hit ends the suit, with a bonus of 2 the third
    // does.
    _remainingHits = (bonus ? bonus->GetAccumulativeEffect<Crew::SpeedSuitExtraLifeBonusEffect, int>() : 0) + 1;
    // The speed without an override is the base for the ramp, so a start during a speed-down does
    // not build on the suit's own raised speed.
    _powerupStartSpeed = powerupRun() ? powerupRun()->preOverrideGameSpeed() : 0.0f;
    _scoreBoostIncreasedRateFactor =
        (bonus ? bonus->GetAccumulativeEffect<Crew::SpeedSuitScoreMultiplierIncreaseBonusEffect, float>() : 0.0f) +
        1.0f;
    DurationPowerupOf<SpeedSuitPowerup>::OnStarted();
    const SpeedSuitPowerupData* suit = data();
    UnlockDurationUpgradeOnFirstUse({suit ? std::string_view(suit->speedSuitDurationAnalyticsName) : ""});
}

void SpeedSuitPowerup::OnRestarted() {
    // By the speed-down the camera and boost have been given back, so everything is set up anew.
    // Before it, only the base start runs, which leaves hits, ramp and awarded boost as they are.
    if (_isSpeedingDown) OnStarted();
    else DurationPowerupOf<SpeedSuitPowerup>::OnStarted();
}

void SpeedSuitPowerup::OnHit() {
    // The state is still Active during the speed-down, so hits count then too.
    if (state() == State::Inactive) return;
    --_remainingHits;
    if (_remainingHits <= 0) End();
}

// Three stretches: up to i at time d, linearly on to m at time t, then a steady rise. With d 2, t
// 10, i 4, m 12 and 1 per second, 6 seconds give 4 / 8 * 8 + 4 = 8 and 13 seconds give 15. A d of
// 0, or a t not above d, skips its stretch and so its division.
float SpeedSuitPowerup::SpeedIncreaseAt(float elapsed) const {
    const SpeedSuitPowerupData* suit = data();
    if (!suit) return 0.0f;
    const float d = suit->initialSpeedIncreaseDuration;
    const float t = suit->timeToReachMinimumMaxSpeed;
    const float i = suit->initialSpeedIncrease;
    const float m = suit->minimumMaxSpeed;
    if (elapsed < d) {
        const float fraction = elapsed / d;
        const Engine::AnimationCurve& ramp = suit->initialSpeedRampUpCurve;
        // Without curve keys the first stretch rises linearly.
        return i * (ramp.length() > 0 ? ramp.Evaluate(fraction) : fraction);
    }
    if (elapsed < t) return (elapsed - d) / (t - d) * (m - i) + i;
    return m + suit->speedIncreasePerSecond * (elapsed - t);
}

void SpeedSuitPowerup::OnUpdate(float deltaTime) {
    // The time left is already 0 in this phase, so a separate timer decides when the powerup ends.
    if (_isSpeedingDown) {
        _speedingDownRemainingTime -= deltaTime;
        if (_speedingDownRemainingTime <= 0.0f) End();
        return;
    }
    CountDown(deltaTime);
    if (timeLeft() <= 0.0f) {
        SpeedDown();
        return;
    }
    _elapsedTime += deltaTime;
    _currentSpeedSuitSpeedIncrease = SpeedIncreaseAt(_elapsedTime);
    const SpeedSuitPowerupData* suit = data();
    if (!suit) return;
    if (!_shouldPlaySpeedStreaks && _elapsedTime >= suit->delayBeforeSpeedStreaks) {
        _shouldPlaySpeedStreaks = true;
        _speedStreaksEnabled.Publish();
    }
    if (powerupRun())
        powerupRun()->OverrideGameSpeedContinuously(
            std::min(_powerupStartSpeed + _currentSpeedSuitSpeedIncrease, suit->maximumTotalSpeed));
    // No delay means no score-boost steps, and the division below needs a positive one.
    if (suit->scoreBoostIncreaseSecondDelay <= 0.0f) return;
    const int step =
        static_cast<int>(_elapsedTime * _scoreBoostIncreasedRateFactor / suit->scoreBoostIncreaseSecondDelay);
    // With a delay of 5 and a factor of 1, step is 1 at 5 seconds, which awards nothing; the first
    // award comes at 10 seconds and the second at 15. After a long frame the missed steps follow
    // one per update.
    if (_scoreBoostActivations + 1 < step) {
        _scoreBoostIncreased.Publish();
        if (powerupRun()) powerupRun()->IncreaseScoreBoost(static_cast<float>(suit->scoreBoostIncreasePerDelay));
        _scoreBoostAwarded += suit->scoreBoostIncreasePerDelay;
        ++_scoreBoostActivations;
    }
}

void SpeedSuitPowerup::SpeedDown() {
    setTimeLeft(0.0f);
    // OnEnded calls this as well, so the flag keeps the boost from being taken back twice.
    if (_isSpeedingDown) return;
    _isSpeedingDown = true;
    const SpeedSuitPowerupData* suit = data();
    const float toNormal = suit ? suit->durationToNormalityAfterPowerup : 0.0f;
    _speedingDownRemainingTime = toNormal;
    if (auto selector = PowerupCameraData::selector()) selector->DeregisterDataProvider(this);
    if (powerupRun()) {
        powerupRun()->EndGameSpeedOverride(toNormal);
        // Takes back the sum of the steps awarded in this activation.
        powerupRun()->DecreaseScoreBoost(static_cast<float>(_scoreBoostAwarded));
    }
    _speedingDown.Publish();
}

} // namespace Vellgate::Interactables
