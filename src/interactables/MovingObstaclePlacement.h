#pragma once
// The placement rules the oncoming kinds share (vehicles and trains): the
// meeting point in world space, where the model stands for a runner
// position, and how far a collider reaches for a speed factor.

#include "engine/base/Math.h"

namespace Engine {
class BoxCollider;
class Transform;
} // namespace Engine

namespace Vellgate::Run::Character {
class ICharacter;
}

namespace Vellgate::Interactables {

class MovingObstaclePlacement {
public:
    // The runner's transform through the run's context; null without one.
    static Engine::Transform* Runner(Run::Character::ICharacter* runner);
    // The obstacle's meeting spot (a local position beside it) in world
    // space: through its parent, so it moves with the chunk.
    static Engine::Vector3 MeetingPoint(const Engine::Transform& obstacle, Engine::Vector3 localPosition);
    // meeting - P * speedFactor, with P the runner's offset from the meeting
    // point along forward.
    static Engine::Vector3 Oncoming(Engine::Vector3 meeting, Engine::Vector3 runner, Engine::Vector3 forward,
                                    float speedFactor);
    // Puts the model where Oncoming says for the obstacle's meeting point
    // and the runner; gives the model's new world position.
    static Engine::Vector3 PlaceModel(const Engine::Transform& obstacle, Engine::Vector3 meetLocalPosition,
                                      Engine::Transform& model, const Engine::Transform& runner, float speedFactor);
    // length / (speedFactor + 1); a factor at or below -1 keeps the length.
    static float ScaledLength(float length, float speedFactor);
    // Shortens the box from its back edge so its front sits at
    // ScaledLength(modelLength, speedFactor); gives the new front edge.
    static float ResizeToSpeed(Engine::BoxCollider& box, float modelLength, float speedFactor);
};

} // namespace Vellgate::Interactables
