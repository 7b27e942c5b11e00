/*
 * Places the box in the world from its local centre and size and the object's transform.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Engine {

void BoxCollider::setSize(Vector3 value) {
    if (value.x < 0.0f || value.y < 0.0f || value.z < 0.0f) throw ArgumentOutOfRangeError("value");
    _size = value;
    ShapeChanged();
}

PhysicsShape BoxCollider::worldShape() const {
    const Transform* t = transform();
    // The factor 0.5 turns edge lengths into half extents, and abs keeps a mirrored scale from
    // making them negative: size 2 at scale -3 gives 3.
    return PhysicsShape::Box(t->TransformPoint(center()), glm::abs(_size * t->lossyScale()) * 0.5f, t->rotation());
}

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) {
    t.Name("BoxCollider").Base<Collider>().Field("_size", &BoxCollider::_size);
}

} // namespace Engine
