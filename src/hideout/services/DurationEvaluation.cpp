/*
 * Computes a tier's duration on demand, locking each weak reference only while it is read, so
 * neither owner is kept alive.
 */
#include "hideout/services/DurationEvaluation.h"

#include "hideout/WorkshopRoom.h"
#include "interactables/DurationPowerup.h"
#include "interactables/PowerupHandler.h"

namespace Vellgate::Hideout::Services {

float DurationEvaluation::Evaluate(float value) const {
    float roomBonus = 0.0f;
    if (auto room = _workshopRoom.lock())
        if (const WorkshopRoomUpgrade* level = room->currentLevelInfo())
            roomBonus = static_cast<float>(level->durationUpgradeBonus()) * 0.01f;
    // With value 20, base 10, a room bonus of 50 and a factor of 2 the result is (20 + 10 x 0.5) x
    // 2 = 50.
    const float sum = value + _baseValue * roomBonus;
    float factor = 1.0f;
    if (auto powerups = _powerups.lock())
        if (const Interactables::DurationPowerup* powerup = _powerup(*powerups))
            factor = powerup->accumulatedDurationBonusEffectFactor();
    return sum * factor;
}

} // namespace Vellgate::Hideout::Services
