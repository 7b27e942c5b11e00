/*
 * Works out where an oncoming model stands and how long its collider is, keeping no state between
 * calls. MeetingPoint feeds Oncoming, whose result PlaceModel writes to the model, while
 * ResizeToSpeed takes its reach from ScaledLength.
 */
#include "interactables/MovingObstaclePlacement.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Transform.h"
#include "interactables/IMovingObstacleContext.h"
#include "interactables/MovingObstacleServices.h"

#include <algorithm>

namespace Vellgate::Interactables {

Engine::Transform* MovingObstaclePlacement::Runner(Run::Character::ICharacter* runner) {
    IMovingObstacleContext* context = MovingObstacleServices::context();
    return context ? context->RunnerTransform(runner) : nullptr;
}

Engine::Vector3 MovingObstaclePlacement::MeetingPoint(const Engine::Transform& obstacle,
                                                      Engine::Vector3 localPosition) {
    const Engine::Transform* parent = obstacle.parent();
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

Engine::Vector3 MovingObstaclePlacement::Oncoming(Engine::Vector3 meeting, Engine::Vector3 runner,
                                                  Engine::Vector3 forward, float speedFactor) {
    // Only the offset along forward counts, so a sidestep moves nothing. With the runner 20 units
    // ahead and a factor of 0.5, the model stands 10 units behind the meeting point and arrives
    // there as the runner does.
    const float along = glm::dot(runner - meeting, forward);
    return meeting - forward * (along * speedFactor);
}

Engine::Vector3 MovingObstaclePlacement::PlaceModel(const Engine::Transform& obstacle,
                                                    Engine::Vector3 meetLocalPosition, Engine::Transform& model,
                                                    const Engine::Transform& runner, float speedFactor) {
    // Computed from the obstacle and runner, not from the model's last position, so repeated calls
    // do not accumulate error.
    const Engine::Vector3 placed =
        Oncoming(MeetingPoint(obstacle, meetLocalPosition), runner.position(), model.forward(), speedFactor);
    model.setPosition(placed);
    return placed;
}

float MovingObstaclePlacement::ScaledLength(float length, float speedFactor) {
    const float divisor = speedFactor + 1.0f;
    return divisor > 0.0f ? length / divisor : length;
}

float MovingObstaclePlacement::ResizeToSpeed(Engine::BoxCollider& box, float modelLength, float speedFactor) {
    Engine::Vector3 centre = box.center();
    Engine::Vector3 size = box.size();
    // The back edge is the fixed point, so later calls can lengthen the box again as well as
    // shorten it.
    const float back = centre.z - size.z / 2.0f;
    // Centre 4, size 10, model length 8 and factor 1 give back -1, length 4 + 1 = 5, centre 1.5
    // and front 4. The floor of 0 avoids a negative size when the scaled front falls behind the
    // back edge.
    const float length = std::max(ScaledLength(modelLength, speedFactor) - back, 0.0f);
    centre.z = back + length / 2.0f;
    size.z = length;
    box.setCenter(centre);
    box.setSize(size);
    return back + length;
}

} // namespace Vellgate::Interactables
