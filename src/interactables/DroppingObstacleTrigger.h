#pragma once
// The base of the two triggers before a dropping obstacle: each sits on a
// trigger collider and tells the obstacle whenever any collider enters
// (the template's layers decide which).

#include "engine/physics/ITriggerReceiver.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Interactables {

class DroppingObstacle;

class DroppingObstacleTrigger : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    DroppingObstacle* _droppingObstacle = nullptr;

    static void Reflect(Engine::TypeBuilder<DroppingObstacleTrigger>& t);

protected:
    DroppingObstacleTrigger() = default;
    DroppingObstacleTrigger(const DroppingObstacleTrigger& other)
        : Engine::Behaviour(other), _droppingObstacle(other._droppingObstacle) {}
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Vellgate::Interactables
