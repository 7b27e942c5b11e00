#pragma once
// The micro-mission powerup: no duration of its own and no upgrade. Its
// pickup starts a mission directly; the powerup itself only runs as a
// random second powerup or an infinite one from the run's start, until the
// run ends. Its pickups spawn only once micro missions are unlocked.

#include "interactables/Powerup.h"

namespace Vellgate::Interactables {

class IPowerupRun;

class MicroMissionPowerup : public Powerup {
public:
    static constexpr const char* className = "MicroMissionPowerup";
    MicroMissionPowerup(std::shared_ptr<Economy::IUnlockService> unlockService,
                        Economy::UnlockableLootParameters* unlockLoot,
                        std::shared_ptr<IInfinitePowerupService> infinitePowerupService,
                        std::shared_ptr<IPowerupRun> run = nullptr);

    bool allowUpgrade() const override { return false; }
    bool allowSpawn() const override;

private:
    std::shared_ptr<IPowerupRun> _run;
};

} // namespace Vellgate::Interactables
