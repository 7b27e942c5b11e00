/*
 * Registers the slow fall record's fields by name; the inherited ones are listed singly through
 * base-class member pointers, because the chain declares no base type.
 */
#include "interactables/SlowFallPowerupData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Interactables {

void SlowFallPowerupData::Reflect(Engine::TypeBuilder<SlowFallPowerupData>& t) {
    t.Name("SlowFallPowerupData")
        .Field("icon", &PowerupIconData::icon)
        .Field("tierIconData", &PowerupIconData::tierIconData)
        .Field("canBeActivatedAsDoublePowerup", &UnlockablePowerUpData::canBeActivatedAsDoublePowerup)
        .Field("slowFallDurationAnalyticsName", &SlowFallPowerupData::slowFallDurationAnalyticsName);
}

} // namespace Vellgate::Interactables
