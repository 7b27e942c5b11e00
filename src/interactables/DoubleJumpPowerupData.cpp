/*
 * Registers the double jump's record with the reflection builder as one flat list of fields.
 */
#include "interactables/DoubleJumpPowerupData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Interactables {

void DoubleJumpPowerupData::Reflect(Engine::TypeBuilder<DoubleJumpPowerupData>& t) {
    // No Base call is made: the inherited fields are listed one by one through the base classes'
    // member pointers.
    t.Name("DoubleJumpPowerupData")
        .Field("icon", &PowerupIconData::icon)
        .Field("tierIconData", &PowerupIconData::tierIconData)
        .Field("canBeActivatedAsDoublePowerup", &UnlockablePowerUpData::canBeActivatedAsDoublePowerup)
        .Field("doubleJumpDurationAnalyticsName", &DoubleJumpPowerupData::doubleJumpDurationAnalyticsName);
}

} // namespace Vellgate::Interactables
