#pragma once
// Finds the obstacles in a box ahead of a point: the box starts at
// position, reaches distance along direction (turned to look along it),
// is 10 wide and height tall from position up. The physics overlap with the
// layer mask fills a fixed buffer of OverlapCount colliders (more are not
// seen); each collider gives the obstacle on it or its parents, listed once
// however many of its colliders overlap. The returned list is the
// demolisher's own, cleared and refilled on each call, in the colliders' id
// order; both buffers are kept, so a query allocates nothing once the list
// has grown. Without an active physics world the list is empty.

#include "engine/base/Math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {
class Collider;
}

namespace Vellgate::Interactables {

class Obstacle;

class ObstacleDemolisher {
public:
    static constexpr int OverlapCount = 64;
    static constexpr float HalfWidth = 5.0f;

    ObstacleDemolisher() { _hitObstacles.reserve(OverlapCount); }

    const std::vector<Obstacle*>& GetDemolishableObstacles(Engine::Vector3 position, Engine::Vector3 direction,
                                                           float distance, float height, std::uint32_t layerMask);
    // How many colliders the last query found (at most OverlapCount).
    int hitCount() const { return _hitCount; }

private:
    std::array<Engine::Collider*, OverlapCount> _overlaps{};
    int _hitCount = 0;
    std::vector<Obstacle*> _hitObstacles;
};

} // namespace Vellgate::Interactables
