#pragma once
// A powerup that runs for a duration counted down in game seconds (nine of
// the ten). While its infinite period lasts, each update follows the
// period's remaining real time instead; a negative delta (rewind) gives
// time back. It ends itself when the time is used up.
//
// timeLeft never goes below 0; setting the value it has raises nothing.
// shortenedDuration applies to the next start only. allowSpawn: unlocked
// and not infinite, or within the last 10 seconds of an infinite period.
//
// Events: timeLeftUpdated(powerup, timeLeft, duration) on each change.

#include "engine/base/Event.h"
#include "interactables/Powerup.h"

#include <initializer_list>
#include <string_view>

namespace Vellgate::Hideout::Upgrades {
class Upgrade;
}

namespace Vellgate::Interactables {

class IPowerupRun;
class UnlockablePowerUpData;

class DurationPowerup : public Powerup {
public:
    // The last seconds of an infinite period in which pickups may spawn again.
    static constexpr float InfiniteDurationWindow = 10.0f;

    DurationPowerup(std::string_view className, std::shared_ptr<Hideout::Upgrades::Upgrade> durationUpgrade,
                    std::shared_ptr<Economy::IUnlockService> unlockService, const UnlockablePowerUpData* powerupData,
                    std::shared_ptr<IInfinitePowerupService> infinitePowerupService,
                    std::shared_ptr<IPowerupRun> run = nullptr);

    float timeLeft() const { return _timeLeft; }
    float duration() const { return _duration; }
    const UnlockablePowerUpData* powerupData() const { return _powerupData; }
    float shortenedDuration() const { return _shortenedDuration; }
    void setShortenedDuration(float value) {
        _shortenedDuration = value;
        useShortenedDuration = true;
    }
    const Hideout::Upgrades::Upgrade* durationUpgrade() const { return _durationUpgrade.get(); }

    virtual float accumulatedDurationBonusEffectFactor() const = 0;
    bool isBonusEffectActive() const override { return accumulatedDurationBonusEffectFactor() > 1.0f; }
    bool allowSpawn() const override;
    bool canBeActivatedAsDoubleUp() const override;
    void OnUpdate(float deltaTime) override;

    Engine::EventView<DurationPowerup&, float, float> timeLeftUpdated() { return _timeLeftUpdated.view(); }

protected:
    // What the kinds drive of the run; null when built without one.
    IPowerupRun* powerupRun() const { return _run.get(); }
    void setTimeLeft(float value);
    void setDuration(float value) { _duration = value; }
    void OnEnded() override { setTimeLeft(0.0f); }
    // One frame of the count-down without ending: the infinite period's
    // remaining time while one lasts, else timeLeft minus the delta.
    void CountDown(float deltaTime);
    // Counts down, but ends only once the time is used up and the runner
    // is on the ground; in the air it stays Active with timeLeft 0.
    void CountDownEndingOnGround(float deltaTime, bool runnerGrounded);
    // The first use of the kind in a real level unlocks its duration
    // upgrade in the workshop and reports each analytics name, in order.
    // Tutorial levels unlock nothing.
    void UnlockDurationUpgradeOnFirstUse(std::initializer_list<std::string_view> analyticsNames);

    bool useShortenedDuration = false;

private:
    std::shared_ptr<Hideout::Upgrades::Upgrade> _durationUpgrade;
    std::shared_ptr<IPowerupRun> _run;
    float _timeLeft = 0.0f;
    float _shortenedDuration = -1.0f;
    Engine::Event<DurationPowerup&, float, float> _timeLeftUpdated;
    float _duration = 0.0f;
    const UnlockablePowerUpData* _powerupData;
};

} // namespace Vellgate::Interactables
