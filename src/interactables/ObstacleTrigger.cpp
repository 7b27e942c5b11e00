/*
 * Keeps the trigger's collider reference right across cloning, switches that collider on with the
 * object, and can replace the component with the jump-over kind.
 */
#include "interactables/ObstacleTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "interactables/ObstacleOverTrigger.h"

namespace Vellgate::Interactables {

void ObstacleTrigger::OnCloned(const Engine::CloneMap& map) { _collider = map.Map(_collider); }

void ObstacleTrigger::DoOnEnable() {
    if (_collider) _collider->setEnabled(true);
}

void ObstacleTrigger::ConvertToObstacleOverTrigger() {
    // The new component joins the same object and takes over the collider; its two-trigger setup
    // stays off and its second collider null until someone sets them.
    auto* over = sceneObject()->AddComponent<ObstacleOverTrigger>();
    over->_collider = _collider;
    Engine::Object::Destroy(this);
}

void ObstacleTrigger::Reflect(Engine::TypeBuilder<ObstacleTrigger>& t) {
    t.Name("ObstacleTrigger").Base<Engine::Behaviour>().Field("_collider", &ObstacleTrigger::_collider);
}

} // namespace Vellgate::Interactables
