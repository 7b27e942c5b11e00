#pragma once
// One hit of a ray or sphere cast. A cast that starts touching or inside a
// collider reports it at distance 0, at the cast's origin, with the normal
// facing back along the cast.

#include "engine/base/Math.h"

namespace Engine {

class Collider;

struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
};

} // namespace Engine
