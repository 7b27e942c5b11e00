#pragma once
// Makes its object trail a target: after all movement of the frame it moves
// towards the target's position plus an offset at a steady speed (world
// units per second of scaled game time), never past the goal, and never
// lagging by more than the maximum distance. Without a target (or once
// the target is destroyed) it stays.

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace Vellgate::Core::Util {

class Rubberband : public Engine::Behaviour {
public:
    Rubberband() = default;
    Rubberband(Engine::Transform* target, float speed, Engine::Vector3 offset, float maxDistance)
        : _target(target), _speed(speed), _offset(offset), _maxDistance(maxDistance) {}

    void setTarget(Engine::Transform* target) { _target = target; }

    // One step over frameTime seconds (LateUpdate passes the frame's time).
    void Follow(float frameTime);

protected:
    void LateUpdate() override;

private:
    Engine::Handle<Engine::Transform> _target;
    float _speed = 0.0f;
    Engine::Vector3 _offset{0.0f};
    float _maxDistance = 0.0f;
};

} // namespace Vellgate::Core::Util
