#pragma once
// The micro-mission powerup: no duration of its own; it runs while its
// mission does (the micro missions end it).

#include "interactables/Powerup.h"

namespace Vellgate::Interactables {

class MicroMissionPowerup : public Powerup {
public:
    static constexpr const char* className = "MicroMissionPowerup";
    MicroMissionPowerup(std::shared_ptr<Economy::IUnlockService> unlockService,
                        Economy::UnlockableLootParameters* unlockLoot,
                        std::shared_ptr<IInfinitePowerupService> infinitePowerupService)
        : Powerup(className, std::move(unlockService), unlockLoot, std::move(infinitePowerupService)) {}
};

} // namespace Vellgate::Interactables
