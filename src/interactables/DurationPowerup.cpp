/*
 * Counts a powerup's time down and ends it. The update paths go through CountDown, which picks the
 * new time, and setTimeLeft, which clamps, stores and publishes it; they differ in what must hold
 * before End is called.
 */
#include "interactables/DurationPowerup.h"

#include "economy/records/IUnlockService.h"
#include "hideout/upgrades/Upgrade.h"
#include "interactables/IInfinitePowerupService.h"
#include "interactables/IPowerupRun.h"
#include "interactables/UnlockablePowerUpData.h"

#include <algorithm>

namespace Vellgate::Interactables {

// powerupData may be null, which leaves the base without loot parameters. It is kept as a plain
// pointer and read later, so it must outlive the powerup.
DurationPowerup::DurationPowerup(std::string_view className,
                                 std::shared_ptr<Hideout::Upgrades::Upgrade> durationUpgrade,
                                 std::shared_ptr<Economy::IUnlockService> unlockService,
                                 const UnlockablePowerUpData* powerupData,
                                 std::shared_ptr<IInfinitePowerupService> infinitePowerupService,
                                 std::shared_ptr<IPowerupRun> run)
    : Powerup(className, std::move(unlockService), powerupData ? powerupData->unlockableLootParameters() : nullptr,
              std::move(infinitePowerupService)),
      _durationUpgrade(std::move(durationUpgrade)), _run(std::move(run)), _powerupData(powerupData) {}

bool DurationPowerup::allowSpawn() const {
    return isUnlocked() && (!isInfinite() || _timeLeft <= InfiniteDurationWindow);
}

bool DurationPowerup::canBeActivatedAsDoubleUp() const {
    return !_powerupData || _powerupData->canBeActivatedAsDoublePowerup;
}

// Clamping comes before the comparison, so a used-up powerup that keeps updating stays silent:
// 0.01 less 0.02 becomes 0 and publishes, and the next step is 0 again and returns.
void DurationPowerup::setTimeLeft(float value) {
    value = std::max(value, 0.0f);
    if (value == _timeLeft) return;
    _timeLeft = value;
    _timeLeftUpdated.Publish(*this, _timeLeft, _duration);
}

// An infinite period replaces the time left instead of reducing it, so once it is over the count
// goes on from the last remaining seconds stored.
void DurationPowerup::CountDown(float deltaTime) {
    const Engine::TimeSpan infinite =
        infinitePowerupService() ? infinitePowerupService()->GetTimeLeft(lowerCaseName()) : Engine::TimeSpan::Zero;
    if (infinite > Engine::TimeSpan::Zero) setTimeLeft(static_cast<float>(infinite.totalSeconds()));
    else setTimeLeft(_timeLeft - deltaTime);
}

void DurationPowerup::OnUpdate(float deltaTime) {
    CountDown(deltaTime);
    if (_timeLeft <= 0.0f) End();
}

void DurationPowerup::CountDownEndingOnGround(float deltaTime, bool runnerGrounded) {
    CountDown(deltaTime);
    if (_timeLeft <= 0.0f && runnerGrounded) End();
}

void DurationPowerup::UnlockDurationUpgradeOnFirstUse(std::initializer_list<std::string_view> analyticsNames) {
    IPowerupRun* run = _run.get();
    Economy::IUnlock* asset = _durationUpgrade ? _durationUpgrade->unlockAsset.get() : nullptr;
    Economy::IUnlockService* unlocks = unlockService();
    // This check makes later uses return early, so the names are reported just with the unlock
    // itself. A tutorial use leaves the asset locked for a real level to unlock.
    if (!asset || !unlocks || unlocks->IsUnlocked(*asset)) return;
    if (!run || run->isTutorialLevel()) return;
    unlocks->Unlock(*asset);
    for (std::string_view name : analyticsNames)
        if (!name.empty()) run->LogFeatureUnlock(name);
}

} // namespace Vellgate::Interactables
