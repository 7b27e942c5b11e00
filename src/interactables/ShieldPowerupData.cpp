/*
 * Binds the shield record's own values and its inherited icon and double-powerup fields to names
 * in the type builder.
 */
#include "interactables/ShieldPowerupData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Interactables {

// The names are plain strings, so renaming a member does not change the name registered for it.
void ShieldPowerupData::Reflect(Engine::TypeBuilder<ShieldPowerupData>& t) {
    t.Name("ShieldPowerupData")
        .Field("icon", &PowerupIconData::icon)
        .Field("tierIconData", &PowerupIconData::tierIconData)
        .Field("canBeActivatedAsDoublePowerup", &UnlockablePowerUpData::canBeActivatedAsDoublePowerup)
        .Field("shieldActivationCost", &ShieldPowerupData::shieldActivationCost)
        .Field("shortDuration", &ShieldPowerupData::shortDuration)
        .Field("baseCoinsPerSecond", &ShieldPowerupData::baseCoinsPerSecond);
}

} // namespace Vellgate::Interactables
