#pragma once
// A trigger volume of a chunk that sends the runner onto another kind of
// path (a roof, an underground ramp, back to the main track): when the
// runner enters it, the class-wide onAttemptChangeToPathType is raised with
// the kind to change to and whether a lane change in progress makes the
// level ignore it. The level listens while it runs.

#include "engine/base/Event.h"
#include "engine/physics/ITriggerReceiver.h"
#include "engine/scene/Behaviour.h"
#include "level/paths/LevelPath.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Paths {

class PathChangeTrigger : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    LevelPath::LevelPathType _typeToChangeTo = LevelPath::LevelPathType::Any;
    bool _ignoreIfChangingLane = false;

    static Engine::EventView<LevelPath::LevelPathType, bool> onAttemptChangeToPathType() { return Event().view(); }

    void OnTriggerEnter(Engine::Collider& other) override;

    static void Reflect(Engine::TypeBuilder<PathChangeTrigger>& t);

private:
    static Engine::Event<LevelPath::LevelPathType, bool>& Event();
};

} // namespace Vellgate::Level::Paths
