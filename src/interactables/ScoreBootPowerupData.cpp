/*
 * Binds the score boost record's members to field names in the type builder.
 */
#include "interactables/ScoreBootPowerupData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Interactables {

// The icon fields and the double-powerup flag are inherited members, listed one by one because no
// base type is registered here.
void ScoreBootPowerupData::Reflect(Engine::TypeBuilder<ScoreBootPowerupData>& t) {
    t.Name("ScoreBootPowerupData")
        .Field("icon", &PowerupIconData::icon)
        .Field("tierIconData", &PowerupIconData::tierIconData)
        .Field("canBeActivatedAsDoublePowerup", &UnlockablePowerUpData::canBeActivatedAsDoublePowerup)
        .Field("scoreBoostDurationAnalyticsName", &ScoreBootPowerupData::scoreBoostDurationAnalyticsName)
        .Field("scoreBoostPowerAnalyticsName", &ScoreBootPowerupData::scoreBoostPowerAnalyticsName);
}

} // namespace Vellgate::Interactables
