#pragma once
// The jump-over trigger of a low obstacle. With the two-trigger setup the
// runner counts the jump-over only on the second of its two colliders, and
// on reuse both colliders are turned back on.
// ConvertToObstacleOverTrigger (design time) swaps it for a plain
// ObstacleTrigger keeping the first collider.

#include "interactables/ObstacleTrigger.h"

namespace Vellgate::Interactables {

class ObstacleOverTrigger : public ObstacleTrigger {
public:
    ObstacleOverTrigger() = default;
    ObstacleOverTrigger(const ObstacleOverTrigger& other)
        : ObstacleTrigger(other), useTwoTriggerSetup(other.useTwoTriggerSetup), _secondCollider(other._secondCollider) {
    }

    void ConvertToObstacleOverTrigger() override;

    bool useTwoTriggerSetup = false;
    Engine::Collider* _secondCollider = nullptr;

    static void Reflect(Engine::TypeBuilder<ObstacleOverTrigger>& t);

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void DoOnEnable() override;
};

} // namespace Vellgate::Interactables
