/*
 * Registers three inherited fields under the record's own type name, using pointers to base-class
 * members because the record declares no data itself.
 */
#include "interactables/MicroMissionPowerupData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Interactables {

void MicroMissionPowerupData::Reflect(Engine::TypeBuilder<MicroMissionPowerupData>& t) {
    t.Name("MicroMissionPowerupData")
        .Field("icon", &PowerupIconData::icon)
        .Field("tierIconData", &PowerupIconData::tierIconData)
        .Field("canBeActivatedAsDoublePowerup", &UnlockablePowerUpData::canBeActivatedAsDoublePowerup);
}

} // namespace Vellgate::Interactables
