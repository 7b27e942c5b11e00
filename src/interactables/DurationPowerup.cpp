#include "interactables/DurationPowerup.h"

#include "hideout/upgrades/Upgrade.h"
#include "interactables/IInfinitePowerupService.h"
#include "interactables/UnlockablePowerUpData.h"

#include <algorithm>

namespace Vellgate::Interactables {

DurationPowerup::DurationPowerup(std::string_view className,
                                 std::shared_ptr<Hideout::Upgrades::Upgrade> durationUpgrade,
                                 std::shared_ptr<Economy::IUnlockService> unlockService,
                                 const UnlockablePowerUpData* powerupData,
                                 std::shared_ptr<IInfinitePowerupService> infinitePowerupService)
    : Powerup(className, std::move(unlockService), powerupData ? powerupData->unlockableLootParameters() : nullptr,
              std::move(infinitePowerupService)),
      _durationUpgrade(std::move(durationUpgrade)), _powerupData(powerupData) {}

bool DurationPowerup::allowSpawn() const {
    return isUnlocked() && (!isInfinite() || _timeLeft <= _infiniteDurationWindow);
}

bool DurationPowerup::canBeActivatedAsDoubleUp() const {
    return !_powerupData || _powerupData->canBeActivatedAsDoublePowerup;
}

void DurationPowerup::setTimeLeft(float value) {
    value = std::max(value, 0.0f);
    if (value == _timeLeft) return;
    _timeLeft = value;
    _timeLeftUpdated.Publish(*this, _timeLeft, _duration);
}

void DurationPowerup::OnUpdate(float deltaTime) {
    const Engine::TimeSpan infinite =
        infinitePowerupService() ? infinitePowerupService()->GetTimeLeft(lowerCaseName()) : Engine::TimeSpan::Zero;
    if (infinite > Engine::TimeSpan::Zero)
        setTimeLeft(static_cast<float>(infinite.totalSeconds()));
    else
        setTimeLeft(_timeLeft - deltaTime);
    if (_timeLeft <= 0.0f) End();
}

} // namespace Vellgate::Interactables
