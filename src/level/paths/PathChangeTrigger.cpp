/*
 * Raises one event, shared by all triggers, when a track runner enters a trigger volume. The
 * trigger does not change the path itself; it hands its two settings to whoever listens.
 */
#include "level/paths/PathChangeTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "level/chunks/ITrackRunner.h"

namespace Vellgate::Level::Paths {

Engine::Event<LevelPath::LevelPathType, bool>& PathChangeTrigger::Event() {
    // A function-local static is created on first use, so listeners may subscribe before a trigger
    // exists.
    static Engine::Event<LevelPath::LevelPathType, bool> event;
    return event;
}

void PathChangeTrigger::OnTriggerEnter(Engine::Collider& other) {
    Engine::SceneObject* object = other.sceneObject();
    // Colliders without a scene object or an ITrackRunner component are ignored.
    if (!object || !object->GetComponent<ITrackRunner>()) return;
    Event().Publish(_typeToChangeTo, _ignoreIfChangingLane);
}

void PathChangeTrigger::Reflect(Engine::TypeBuilder<PathChangeTrigger>& t) {
    t.Name("PathChangeTrigger")
        .Base<Engine::Behaviour>()
        .Field("_typeToChangeTo", &PathChangeTrigger::_typeToChangeTo)
        .Field("_ignoreIfChangingLane", &PathChangeTrigger::_ignoreIfChangingLane);
}

} // namespace Vellgate::Level::Paths
