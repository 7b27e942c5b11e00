#pragma once
// Where an object added to a rendered image sits: local position, rotation
// (Euler degrees) and scale.

#include "engine/base/Math.h"

namespace Vellgate::UI::Presentation {

struct TransformSetup {
    Engine::Vector3 position{0.0f};
    Engine::Vector3 rotation{0.0f};
    Engine::Vector3 scale{1.0f};
};

} // namespace Vellgate::UI::Presentation
