/*
 * Adds a second collider to the plain trigger and carries it through cloning and enabling. Both
 * overrides call the base version first, since that one looks after the first collider.
 */
#include "interactables/ObstacleOverTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::Interactables {

void ObstacleOverTrigger::OnCloned(const Engine::CloneMap& map) {
    ObstacleTrigger::OnCloned(map);
    _secondCollider = map.Map(_secondCollider);
}

void ObstacleOverTrigger::DoOnEnable() {
    ObstacleTrigger::DoOnEnable();
    // With the setup off, the second collider is left in whatever state it has.
    if (useTwoTriggerSetup && _secondCollider) _secondCollider->setEnabled(true);
}

// Here the swap runs the other way and yields a plain trigger; the setup flag and the second
// collider reference are not carried over.
void ObstacleOverTrigger::ConvertToObstacleOverTrigger() {
    auto* plain = sceneObject()->AddComponent<ObstacleTrigger>();
    plain->_collider = _collider;
    Engine::Object::Destroy(this);
}

void ObstacleOverTrigger::Reflect(Engine::TypeBuilder<ObstacleOverTrigger>& t) {
    t.Name("ObstacleOverTrigger")
        .Base<ObstacleTrigger>()
        .Field("_useTwoTriggerSetup", &ObstacleOverTrigger::useTwoTriggerSetup)
        .Field("_secondCollider", &ObstacleOverTrigger::_secondCollider);
}

} // namespace Vellgate::Interactables
