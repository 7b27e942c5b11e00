/*
 * Builds the world-space sphere from the radius and the transform, computed afresh on each
 * worldShape call.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void SphereCollider::setRadius(float value) {
    // Negated so that NaN, which fails every comparison, throws as well.
    if (!(value >= 0.0f)) throw ArgumentOutOfRangeError("value");
    _radius = value;
    ShapeChanged();
}

PhysicsShape SphereCollider::worldShape() const {
    const Transform* t = transform();
    // A mirrored axis counts by its size: radius 0.5 with scale (1, -3, 2) gives 1.5.
    const Vector3 s = glm::abs(t->lossyScale());
    return PhysicsShape::Sphere(t->TransformPoint(center()), _radius * std::max({s.x, s.y, s.z}));
}

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) {
    t.Name("SphereCollider").Base<Collider>().Field("_radius", &SphereCollider::_radius);
}

} // namespace Engine
