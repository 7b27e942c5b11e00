/*
 * Checks the capsule's dimensions and builds its world shape: a segment between the two cap
 * centres with a radius, or a sphere when no straight part is left.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void CapsuleCollider::setRadius(float value) {
    // The negated test also refuses NaN, which value < 0 would let through.
    if (!(value >= 0.0f)) throw ArgumentOutOfRangeError("value");
    _radius = value;
    ShapeChanged();
}

void CapsuleCollider::setHeight(float value) {
    if (!(value >= 0.0f)) throw ArgumentOutOfRangeError("value");
    _height = value;
    ShapeChanged();
}

void CapsuleCollider::setDirection(int value) {
    if (value < 0 || value > 2) throw ArgumentOutOfRangeError("value");
    _direction = value;
    ShapeChanged();
}

PhysicsShape CapsuleCollider::worldShape() const {
    const Transform* t = transform();
    const Vector3 s = glm::abs(t->lossyScale());
    const int d = _direction;
    // The modulo picks the two axes across the capsule: direction 1 gives indices 2 and 0, z and
    // x.
    const float radius = _radius * std::max(s[(d + 1) % 3], s[(d + 2) % 3]);
    // Distance from the centre to each cap centre: height 2 and radius 0.5 at unit scale leave 1 -
    // 0.5 = 0.5.
    const float half = std::max(0.0f, _height * s[d] * 0.5f - radius);
    const Vector3 c = t->TransformPoint(center());
    Vector3 axis{0.0f};
    axis[d] = 1.0f;
    // Only rotated, so the axis keeps unit length; the scale is already in half.
    axis = t->rotation() * axis;
    if (half <= 0.0f) return PhysicsShape::Sphere(c, radius);
    return PhysicsShape::Capsule(c - axis * half, c + axis * half, radius);
}

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& t) {
    t.Name("CapsuleCollider")
        .Base<Collider>()
        .Field("_radius", &CapsuleCollider::_radius)
        .Field("_height", &CapsuleCollider::_height)
        .Field("_direction", &CapsuleCollider::_direction);
}

} // namespace Engine
