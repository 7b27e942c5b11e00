#pragma once
// A capsule collider: height is the full length including both caps, along
// the local axis direction (0 x, 1 y, 2 z). The height scales with that
// axis of the lossy scale, the radius with the larger of the other two; a
// height below twice the radius makes a sphere.
//
// Fails: setRadius / setHeight with a negative value throw
// ArgumentOutOfRangeError("value"); setDirection outside 0..2 throws
// ArgumentOutOfRangeError("value").

#include "engine/physics/Collider.h"

namespace Engine {

template <class T>
class TypeBuilder;

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider& other) = default;

    float radius() const { return _radius; }
    void setRadius(float value);
    float height() const { return _height; }
    void setHeight(float value);
    int direction() const { return _direction; }
    void setDirection(int value);

    PhysicsShape worldShape() const override;

    static void Reflect(TypeBuilder<CapsuleCollider>& t);

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

} // namespace Engine
