#pragma once
// One live particle as the CPU simulation keeps it, in world space.

#include "engine/base/Math.h"

namespace Engine {

struct Particle {
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 0.0f;
    // Degrees about the view axis.
    float rotation = 0.0f;
};

} // namespace Engine
