/*
 * Registers the record under text names for the type builder: its own grace periods and analytics
 * name together with the inherited icon, tier icon and double-activation members, which are
 * reached through their base classes.
 */
#include "interactables/PowerGlovesPowerupData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Interactables {

void PowerGlovesPowerupData::Reflect(Engine::TypeBuilder<PowerGlovesPowerupData>& t) {
    t.Name("PowerGlovesPowerupData")
        .Field("icon", &PowerupIconData::icon)
        .Field("tierIconData", &PowerupIconData::tierIconData)
        .Field("canBeActivatedAsDoublePowerup", &UnlockablePowerUpData::canBeActivatedAsDoublePowerup)
        .Field("gracePeriodOnHit", &PowerGlovesPowerupData::gracePeriodOnHit)
        .Field("maxGracePeriod", &PowerGlovesPowerupData::maxGracePeriod)
        .Field("powerGlovesDurationAnalyticsName", &PowerGlovesPowerupData::powerGlovesDurationAnalyticsName);
}

} // namespace Vellgate::Interactables
