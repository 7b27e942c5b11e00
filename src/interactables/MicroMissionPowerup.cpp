/*
 * Hands the shared powerup services to the base class and keeps only the run, which decides
 * whether pickups may spawn.
 */
#include "interactables/MicroMissionPowerup.h"

#include "interactables/IPowerupRun.h"

namespace Vellgate::Interactables {

MicroMissionPowerup::MicroMissionPowerup(std::shared_ptr<Economy::IUnlockService> unlockService,
                                         Economy::UnlockableLootParameters* unlockLoot,
                                         std::shared_ptr<IInfinitePowerupService> infinitePowerupService,
                                         std::shared_ptr<IPowerupRun> run)
    : Powerup(className, std::move(unlockService), unlockLoot, std::move(infinitePowerupService)),
      _run(std::move(run)) {}

// The run is null by default, and then nothing spawns; the unlock is asked for on each call.
bool MicroMissionPowerup::allowSpawn() const { return _run && _run->areMicroMissionsUnlocked(); }

} // namespace Vellgate::Interactables
