#pragma once
// A placement record: local position, rotation (Euler degrees) and scale,
// applied to an object's transform (a model in a rendered image, a camera,
// the camera host's rest pose).

#include "engine/base/Math.h"
#include "engine/scene/Transform.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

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

    static void Reflect(Engine::TypeBuilder<TransformSetup>& t);
};

} // namespace Vellgate::UI::Presentation
