#pragma once
// A sphere collider; the radius scales with the largest axis of the lossy
// scale.
//
// Fails: setRadius with a negative value throws
// ArgumentOutOfRangeError("value").

#include "engine/physics/Collider.h"

namespace Engine {

template <class T>
class TypeBuilder;

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider& other) = default;

    float radius() const { return _radius; }
    void setRadius(float value);

    PhysicsShape worldShape() const override;

    static void Reflect(TypeBuilder<SphereCollider>& t);

private:
    float _radius = 0.5f;
};

} // namespace Engine
