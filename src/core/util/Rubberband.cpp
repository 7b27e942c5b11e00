/*
 * Turns speed and frame time into a step length, then moves the object that far along the straight
 * line to the goal.
 */
#include "core/util/Rubberband.h"

#include "engine/loop/Time.h"

#include <glm/geometric.hpp>

namespace Vellgate::Core::Util {

void Rubberband::LateUpdate() { Follow(Engine::Time::deltaTime()); }

void Rubberband::Follow(float frameTime) {
    Engine::Transform* target = _target.get();
    if (target == nullptr) {
        return;
    }
    Engine::Transform* self = transform();
    const Engine::Vector3 goal = target->position() + _offset;
    const Engine::Vector3 position = self->position();
    const float distance = glm::distance(position, goal);
    float step = _speed * frameTime;
    // At distance 10 with a maximum of 3, the step is at least 7, however slow the speed.
    if (step < distance - _maxDistance) {
        step = distance - _maxDistance;
    }
    if (step <= 0.0f) {
        return;
    }
    // Also catches a distance of zero, which would otherwise divide below.
    if (step >= distance) {
        self->setPosition(goal);
        return;
    }
    self->setPosition(position + (goal - position) * (step / distance));
}

} // namespace Vellgate::Core::Util
