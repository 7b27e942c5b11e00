/*
 * Passes a collider's entry on to the linked obstacle's OnApproachTriggerEnter, which switches an
 * effect and leaves the drop state alone.
 */
#pragma once
// The dropping obstacle's approach trigger: shows its approaching effect.

#include "interactables/DroppingObstacle.h"
#include "interactables/DroppingObstacleTrigger.h"

namespace Vellgate::Interactables {

class DroppingObstacleApproachTrigger : public DroppingObstacleTrigger {
public:
    DroppingObstacleApproachTrigger() = default;
    DroppingObstacleApproachTrigger(const DroppingObstacleApproachTrigger& other) = default;

    void OnTriggerEnter(Engine::Collider& other) override {
        // A trigger with no obstacle linked ignores the entry.
        if (_droppingObstacle) _droppingObstacle->OnApproachTriggerEnter(other);
    }
};

} // namespace Vellgate::Interactables
