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

namespace Vellgate::Hideout::Upgrades {
class Upgrade;
}

namespace Vellgate::Interactables {

class UnlockablePowerUpData;

class DurationPowerup : public Powerup {
public:
    DurationPowerup(std::string_view className, std::shared_ptr<Hideout::Upgrades::Upgrade> durationUpgrade,
                    std::shared_ptr<Economy::IUnlockService> unlockService, const UnlockablePowerUpData* powerupData,
                    std::shared_ptr<IInfinitePowerupService> infinitePowerupService);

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
    void setTimeLeft(float value);
    void setDuration(float value) { _duration = value; }
    void OnEnded() override { setTimeLeft(0.0f); }

    bool useShortenedDuration = false;

private:
    std::shared_ptr<Hideout::Upgrades::Upgrade> _durationUpgrade;
    float _timeLeft = 0.0f;
    float _shortenedDuration = -1.0f;
    float _infiniteDurationWindow = 10.0f;
    Engine::Event<DurationPowerup&, float, float> _timeLeftUpdated;
    float _duration = 0.0f;
    const UnlockablePowerUpData* _powerupData;
};

} // namespace Vellgate::Interactables
