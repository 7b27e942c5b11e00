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
    _obstacles.clear();
    Engine::PhysicsWorld* world = Engine::PhysicsWorld::active();
    if (!world) return _obstacles;
    const float length = glm::length(direction);
    const Engine::Vector3 forward = length > 1e-6f ? direction / length : Engine::Vector3{0.0f, 0.0f, 1.0f};
    const Engine::Vector3 up{0.0f, 1.0f, 0.0f};
    const Engine::Vector3 centre = position + forward * (distance / 2.0f) + up * (height / 2.0f);
    const Engine::Vector3 halfExtents{HalfWidth, height / 2.0f, distance / 2.0f};
    world->OverlapBox(centre, halfExtents, Engine::LookRotation(forward, up), _hits, layerMask);
    for (Engine::Collider* hit : _hits) {
        Obstacle* obstacle = hit->GetComponentInParent<Obstacle>();
        if (obstacle && std::find(_obstacles.begin(), _obstacles.end(), obstacle) == _obstacles.end())
            _obstacles.push_back(obstacle);
    }
    return _obstacles;
}

} // namespace Vellgate::Interactables
