#pragma once
// The obstacle that never moves: no updates, nothing when the runner
// enters its chunk; everything else is the base behaviour.

#include "interactables/Obstacle.h"

namespace Vellgate::Interactables {

class StaticObstacle : public Obstacle {
public:
    StaticObstacle() = default;
    StaticObstacle(const StaticObstacle& other) = default;

    bool needsUpdate() const override { return false; }
    void OnChunkEntered() override {}

    static void Reflect(Engine::TypeBuilder<StaticObstacle>& t);
};

} // namespace Vellgate::Interactables
