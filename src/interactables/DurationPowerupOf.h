#pragma once
// A duration powerup of class T (CRTP; T names itself through className).
// Each start (and restart) takes the shortened duration once when a pickup
// set one, else the duration upgrade's current tier value as read at the
// start (the workshop's duration rule, which applies the room bonus and
// this powerup's bonus factor, is installed on the tier), else 0 (no tier:
// the powerup ends on its first update). A running powerup keeps what it
// took. Bonus factor = the accumulated PowerupDurationBonusEffect<T> + 1 +
// the accumulated AllPowerupsDurationBonusEffect.

#include "crew/AllPowerupsDurationBonusEffect.h"
#include "crew/IBonusEffectService.h"
#include "crew/PowerupDurationBonusEffect.h"
#include "hideout/upgrades/Upgrade.h"
#include "interactables/DurationPowerup.h"

namespace Vellgate::Interactables {

template <class T>
class DurationPowerupOf : public DurationPowerup {
public:
    DurationPowerupOf(std::shared_ptr<Hideout::Upgrades::Upgrade> durationUpgrade,
                      std::shared_ptr<Economy::IUnlockService> unlockService, const UnlockablePowerUpData* powerupData,
                      std::shared_ptr<IInfinitePowerupService> infinitePowerupService,
                      std::shared_ptr<Crew::IBonusEffectService> bonusEffectService,
                      std::shared_ptr<IPowerupRun> run = nullptr)
        : DurationPowerup(T::className, std::move(durationUpgrade), std::move(unlockService), powerupData,
                          std::move(infinitePowerupService), std::move(run)),
          _bonusEffectService(std::move(bonusEffectService)) {}

    float accumulatedDurationBonusEffectFactor() const override {
        if (!_bonusEffectService) return 1.0f;
        return _bonusEffectService->GetAccumulativeEffect<Crew::PowerupDurationBonusEffect<T>, float>() + 1.0f +
               _bonusEffectService->GetAccumulativeEffect<Crew::AllPowerupsDurationBonusEffect, float>();
    }

protected:
    const Crew::IBonusEffectService* bonusEffectService() const { return _bonusEffectService.get(); }
    void OnStarted() override {
        if (useShortenedDuration) {
            setDuration(shortenedDuration());
            useShortenedDuration = false;
        } else {
            const auto tier = durationUpgrade() ? durationUpgrade()->currentTierValue() : std::nullopt;
            setDuration(tier ? *tier : 0.0f);
        }
        setTimeLeft(duration());
    }

private:
    std::shared_ptr<Crew::IBonusEffectService> _bonusEffectService;
};

} // namespace Vellgate::Interactables
