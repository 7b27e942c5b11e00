/*
 * Turns one physics box query into a list of distinct obstacles, using two buffers that belong to
 * the object. The next query overwrites both, so a caller must use or copy the returned list
 * before asking again.
 */
#include "interactables/ObstacleDemolisher.h"

#include "engine/base/VectorUtil.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "interactables/Obstacle.h"

#include <algorithm>

namespace Vellgate::Interactables {

const std::vector<Obstacle*>& ObstacleDemolisher::GetDemolishableObstacles(Engine::Vector3 position,
                                                                           Engine::Vector3 direction, float distance,
                                                                           float height, std::uint32_t layerMask) {
    _hitObstacles.clear();
    _hitCount = 0;
    Engine::PhysicsWorld* world = Engine::PhysicsWorld::active();
    if (!world) return _hitObstacles;
    const float length = glm::length(direction);
    // A near-zero direction cannot be normalised, so the box then looks along +Z.
    const Engine::Vector3 forward = length > 1e-6f ? direction / length : Engine::Vector3{0.0f, 0.0f, 1.0f};
    const Engine::Vector3 up{0.0f, 1.0f, 0.0f};
    // The box is given by its middle: from the origin along +Z with distance 20 and height 4, the
    // centre is (0, 2, 10) and the half extents (5, 2, 10), covering z 0 to 20 and y 0 to 4.
    const Engine::Vector3 centre = position + forward * (distance / 2.0f) + up * (height / 2.0f);
    const Engine::Vector3 halfExtents{HalfWidth, height / 2.0f, distance / 2.0f};
    _hitCount = world->OverlapBoxNonAlloc(centre, halfExtents, _overlaps, Engine::LookRotation(forward, up), layerMask);
    for (int i = 0; i < _hitCount; ++i) {
        Obstacle* obstacle = _overlaps[static_cast<std::size_t>(i)]->GetComponentInParent<Obstacle>();
        if (obstacle && std::find(_hitObstacles.begin(), _hitObstacles.end(), obstacle) == _hitObstacles.end())
            _hitObstacles.push_back(obstacle);
    }
    return _hitObstacles;
}

} // namespace Vellgate::Interactables
