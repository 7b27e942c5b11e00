#pragma once
// An oriented box collider; size is the full edge lengths in local space.
//
// Fails: setSize with a negative component throws
// ArgumentOutOfRangeError("value").

#include "engine/physics/Collider.h"

namespace Engine {

template <class T>
class TypeBuilder;

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider& other) = default;

    Vector3 size() const { return _size; }
    void setSize(Vector3 value);

    PhysicsShape worldShape() const override;

    static void Reflect(TypeBuilder<BoxCollider>& t);

private:
    Vector3 _size{1.0f};
};

} // namespace Engine
