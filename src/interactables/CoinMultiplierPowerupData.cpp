/*
 * Registers the coin multiplier record's fields by name.
 */
#include "interactables/CoinMultiplierPowerupData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Interactables {

// The fields belong to base classes but are not pulled in through a Base call, so each needs its
// own entry.
void CoinMultiplierPowerupData::Reflect(Engine::TypeBuilder<CoinMultiplierPowerupData>& t) {
    t.Name("CoinMultiplierPowerupData")
        .Field("icon", &PowerupIconData::icon)
        .Field("tierIconData", &PowerupIconData::tierIconData)
        .Field("canBeActivatedAsDoublePowerup", &UnlockablePowerUpData::canBeActivatedAsDoublePowerup);
}

} // namespace Vellgate::Interactables
