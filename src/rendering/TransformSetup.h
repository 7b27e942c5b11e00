#pragma once
// A placement record: local position, rotation (Euler degrees) and scale,
// applied to an object's transform (a model in a rendered image, the camera
// host's rest pose). Least form of the presentation services' record.

#include "engine/base/Math.h"

namespace Engine {
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Rendering {

struct TransformSetup {
    Engine::Vector3 position{0.0f, 0.0f, 0.0f};
    Engine::Vector3 rotation{0.0f, 0.0f, 0.0f};
    Engine::Vector3 scale{1.0f, 1.0f, 1.0f};

    void ApplyTo(Engine::Transform& transform) const;

    static void Reflect(Engine::TypeBuilder<TransformSetup>& t);
};

} // namespace Vellgate::Rendering
