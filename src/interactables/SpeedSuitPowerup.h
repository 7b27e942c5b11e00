#pragma once
// The SpeedSuit powerup: its own speed ramp on top of the speed the run had
// when it started, score-boost steps while it runs, and hit charges (one
// plus the SpeedSuitExtraLifeBonusEffect): each fatal hit the runner
// absorbs costs one (OnHit), and the suit ends when none is left.
//
// Phases: Active counting down; then Active speeding down (isSpeedingDown,
// timeLeft 0) for the data's durationToNormalityAfterPowerup seconds while
// the speed eases back and the score boost it awarded is given back; then
// Inactive. Ended from outside it still gives back speed and boost. A start
// during the speed-down is a full new activation; a restart before it only
// renews the time (the ramp goes on). Score-boost step n comes when the
// whole part of elapsed x rate factor / scoreBoostIncreaseSecondDelay
// passes n + 1, at most one per frame. The infinite period is not asked.
// Its first use in a real level unlocks its duration upgrade.
//
// Events: speedingDown(), scoreBoostIncreased(), speedStreaksEnabled()
// (once per activation, after delayBeforeSpeedStreaks seconds).

#include "core/values/EventVariable.h"
#include "core/values/IDataObjectProvider.h"
#include "engine/base/Event.h"
#include "interactables/DurationPowerupOf.h"

namespace Vellgate::Core::Camera {
struct CameraTransformData;
}

namespace Vellgate::Interactables {

class IPowerupRun;
class SpeedSuitPowerupData;

class SpeedSuitPowerup : public DurationPowerupOf<SpeedSuitPowerup>,
                         public Core::Values::IDataObjectProvider<const Core::Camera::CameraTransformData*> {
public:
    static constexpr const char* className = "SpeedSuitPowerup";
    using DurationPowerupOf<SpeedSuitPowerup>::DurationPowerupOf;

    // The data's camera placement, registered with PowerupCameraData's
    // selector from the start until the suit speeds down.
    const Core::Values::IEventVariable<const Core::Camera::CameraTransformData*>& dataObject() const override {
        return _cameraTransformData;
    }

    int remainingHits() const { return _remainingHits; }
    bool isSpeedingDown() const { return _isSpeedingDown; }
    bool shouldPlaySpeedStreaks() const { return _shouldPlaySpeedStreaks; }
    float currentSpeedSuitSpeedIncrease() const { return _currentSpeedSuitSpeedIncrease; }
    int scoreBoostAwarded() const { return _scoreBoostAwarded; }

    // A fatal hit the suit absorbed.
    void OnHit();
    void OnUpdate(float deltaTime) override;

    Engine::EventView<> speedingDown() { return _speedingDown.view(); }
    Engine::EventView<> scoreBoostIncreased() { return _scoreBoostIncreased.view(); }
    Engine::EventView<> speedStreaksEnabled() { return _speedStreaksEnabled.view(); }

protected:
    void OnStarted() override;
    void OnRestarted() override;
    void OnEnded() override { SpeedDown(); }

private:
    const SpeedSuitPowerupData* data() const;
    float SpeedIncreaseAt(float elapsed) const;
    void SpeedDown();

    float _powerupStartSpeed = 0.0f;
    float _currentSpeedSuitSpeedIncrease = 0.0f;
    int _scoreBoostAwarded = 0;
    int _scoreBoostActivations = 0;
    float _elapsedTime = 0.0f;
    float _speedingDownRemainingTime = 0.0f;
    float _scoreBoostIncreasedRateFactor = 1.0f;
    int _remainingHits = 1;
    bool _shouldPlaySpeedStreaks = false;
    bool _isSpeedingDown = false;
    Core::Values::EventVariable<const Core::Camera::CameraTransformData*> _cameraTransformData;
    Engine::Event<> _speedingDown;
    Engine::Event<> _scoreBoostIncreased;
    Engine::Event<> _speedStreaksEnabled;
};

} // namespace Vellgate::Interactables
