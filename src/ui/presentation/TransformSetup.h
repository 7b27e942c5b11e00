#pragma once
// Where an object sits under its holder: local position, rotation (Euler
// degrees) and scale.

#include "engine/base/Math.h"
#include "engine/scene/Transform.h"

namespace Vellgate::UI::Presentation {

struct TransformSetup {
    Engine::Vector3 position{0.0f};
    Engine::Vector3 rotation{0.0f};
    Engine::Vector3 scale{1.0f};

    void ApplyTo(Engine::Transform& transform) const {
        transform.setLocalPosition(position);
        transform.setLocalEulerAngles(rotation);
        transform.setLocalScale(scale);
    }
};

} // namespace Vellgate::UI::Presentation
