/*
 * Passes a collider's entry on to the linked obstacle's OnDropTriggerEnter; the model itself first
 * moves in the obstacle's next OnUpdate.
 */
#pragma once
// The dropping obstacle's drop trigger: starts its drop.

#include "interactables/DroppingObstacle.h"
#include "interactables/DroppingObstacleTrigger.h"

namespace Vellgate::Interactables {

class DroppingObstacleDropTrigger : public DroppingObstacleTrigger {
public:
    DroppingObstacleDropTrigger() = default;
    DroppingObstacleDropTrigger(const DroppingObstacleDropTrigger& other) = default;

    void OnTriggerEnter(Engine::Collider& other) override {
        // With no obstacle linked the entry is ignored.
        if (_droppingObstacle) _droppingObstacle->OnDropTriggerEnter(other);
    }
};

} // namespace Vellgate::Interactables
