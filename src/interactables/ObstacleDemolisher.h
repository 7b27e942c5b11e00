#pragma once
// Finds the obstacles in a box ahead of a point: the box starts at
// position, reaches distance along direction (turned to look along it),
// is 10 wide and height tall from position up. Every collider the physics
// overlap finds with the layer mask gives the obstacle on it or its
// parents. The returned set is the demolisher's own, cleared on each call
// (kept storage: no allocation in steady state); it is ordered by the
// colliders' ids, as the overlap reports them, without duplicates.
// Without an active physics world the set is empty.

#include "engine/base/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Collider;
}

namespace Vellgate::Interactables {

class Obstacle;

class ObstacleDemolisher {
public:
    static constexpr float HalfWidth = 5.0f;

    ObstacleDemolisher() = default;

    const std::vector<Obstacle*>& GetDemolishableObstacles(Engine::Vector3 position, Engine::Vector3 direction,
                                                           float distance, float height, std::uint32_t layerMask);

private:
    std::vector<Engine::Collider*> _hits;
    std::vector<Obstacle*> _obstacles;
};

} // namespace Vellgate::Interactables
