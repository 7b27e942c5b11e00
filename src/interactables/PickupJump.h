#pragma once
// What a pickup curve reads of the runner's normal jump: the take-off
// speed (units per second), the gravity (units per second squared,
// positive) and the whole jump's duration (seconds). The run hands the
// values of its movement data over.

namespace Vellgate::Interactables {

struct PickupJump {
    float jumpSpeed = 0.0f;
    float gravityAcceleration = 0.0f;
    float duration = 0.0f;
};

} // namespace Vellgate::Interactables
