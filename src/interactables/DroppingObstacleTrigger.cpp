/*
 * Registers the triggers' link to their obstacle and keeps it right in copies.
 */
#include "interactables/DroppingObstacleTrigger.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "interactables/DroppingObstacle.h"

namespace Vellgate::Interactables {

// The copy constructor took the source's pointer; unmapped, a copied trigger would drop the
// source's obstacle.
void DroppingObstacleTrigger::OnCloned(const Engine::CloneMap& map) { _droppingObstacle = map.Map(_droppingObstacle); }

void DroppingObstacleTrigger::Reflect(Engine::TypeBuilder<DroppingObstacleTrigger>& t) {
    t.Name("DroppingObstacleTrigger")
        .Base<Engine::Behaviour>()
        .Field("_droppingObstacle", &DroppingObstacleTrigger::_droppingObstacle);
}

} // namespace Vellgate::Interactables
