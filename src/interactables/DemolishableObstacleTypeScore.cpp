/*
 * Registers the size class and the score of one entry with the reflection builder, each under the
 * same name as its member.
 */
#include "interactables/DemolishableObstacleTypeScore.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Interactables {

void DemolishableObstacleTypeScore::Reflect(Engine::TypeBuilder<DemolishableObstacleTypeScore>& t) {
    t.Name("DemolishableObstacleTypeScore")
        .Field("obstacleType", &DemolishableObstacleTypeScore::obstacleType)
        .Field("obstacleScore", &DemolishableObstacleTypeScore::obstacleScore);
}

} // namespace Vellgate::Interactables
