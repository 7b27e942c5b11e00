/*
 * Registers the coin magnet record's fields by name.
 */
#include "interactables/CoinMagnetPowerupData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Interactables {

// Inherited fields are listed one by one without a Base call, so a new shared field needs a line
// here too.
void CoinMagnetPowerupData::Reflect(Engine::TypeBuilder<CoinMagnetPowerupData>& t) {
    t.Name("CoinMagnetPowerupData")
        .Field("icon", &PowerupIconData::icon)
        .Field("tierIconData", &PowerupIconData::tierIconData)
        .Field("canBeActivatedAsDoublePowerup", &UnlockablePowerUpData::canBeActivatedAsDoublePowerup);
}

} // namespace Vellgate::Interactables
