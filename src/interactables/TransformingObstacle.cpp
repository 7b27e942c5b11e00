/*
 * Switches an obstacle between two lists of scene objects, with SetTransformed as the one place
 * that does it. OnInit puts it back to the untransformed state, and the collider toggle in the
 * header leads to the same method with its flag inverted. OnCloned keeps both lists pointing into
 * the clone.
 */
#include "interactables/TransformingObstacle.h"

#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Vellgate::Interactables {

const std::shared_ptr<Core::Logging::Log> TransformingObstacle::_log =
    Core::Logging::Log::Create("TransformingObstacle");

void TransformingObstacle::SetTransformed(bool transformed) {
    // This list goes first, so an object held in both lists ends up following the enable list
    // below. Null entries are skipped.
    for (Engine::SceneObject* object : _objectsToDisableOnTransformation)
        if (object) object->SetActive(!transformed);
    for (Engine::SceneObject* object : _objectsToEnableOnTransformation)
        if (object) object->SetActive(transformed);
}

bool TransformingObstacle::ValidateDisableObjects(const std::vector<Engine::SceneObject*>& objects) const {
    // An empty list passes; a list that holds the own object even once is refused.
    return std::find(objects.begin(), objects.end(), sceneObject()) == objects.end();
}

void TransformingObstacle::OnInit(Run::Character::ICharacter* initCharacter) {
    Obstacle::OnInit(initCharacter);
    sceneObject()->SetActive(true);
    SetTransformed(false);
}

// Replaces the base behaviour without calling it, so the objects keep their state.
void TransformingObstacle::DoDemolishPhysics() {
    _log->Error("DoDemolishPhysics called on a TransformingObstacle of " + sceneObject()->name() +
                    " which doesn't make sense...",
                this);
}

void TransformingObstacle::OnCloned(const Engine::CloneMap& map) {
    Obstacle::OnCloned(map);
    // Iterates by reference to rewrite the stored pointers; unmapped, a clone would switch the
    // source's objects.
    for (Engine::SceneObject*& object : _objectsToDisableOnTransformation)
        object = map.Map(object);
    for (Engine::SceneObject*& object : _objectsToEnableOnTransformation)
        object = map.Map(object);
}

void TransformingObstacle::Reflect(Engine::TypeBuilder<TransformingObstacle>& t) {
    t.Name("TransformingObstacle")
        .Base<Obstacle>()
        .Field("_objectsToDisableOnTransformation", &TransformingObstacle::_objectsToDisableOnTransformation)
        .Field("_objectsToEnableOnTransformation", &TransformingObstacle::_objectsToEnableOnTransformation)
        .Method("SetTransformedTrue", &TransformingObstacle::SetTransformedTrue)
        .Method("SetTransformedFalse", &TransformingObstacle::SetTransformedFalse);
}

} // namespace Vellgate::Interactables
