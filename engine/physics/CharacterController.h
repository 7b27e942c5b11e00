#pragma once
// A capsule moved by hand with collide-and-slide: the shape a runner or a
// walker steers through the world without any dynamics.
//
// The capsule stands upright along world y at the transform's position plus
// center; height is the full length with both caps (a height below twice
// the radius makes a sphere). The surface keeps skinWidth of clearance from
// whatever it touches, so resting contacts do not count as overlaps.
//
// Move(delta) sweeps the capsule along delta against the solid colliders of
// the active world whose layers collide with the controller's layer (never
// triggers, never colliders on its own object). At each contact the rest of
// the motion is projected onto the contact plane and the sweep goes on, at
// most MaxSlides times. A contact whose normal points up by more than the
// slope limit is ground (CollisionFlags::Below), one pointing down as much a
// ceiling (Above), any other a side. isGrounded() says whether the last
// Move touched ground. Every contact is reported, in the order met, to
// onControllerColliderHit (collider, point on its surface, normal facing the
// controller); the callback runs inside Move and must not destroy colliders.
// A disabled controller does not move and reports nothing.
//
// The controller is itself a solid collider of its object: triggers of
// other objects see it in the physics step, and queries find it. A Move
// allocates nothing.
//
// Fails: a negative radius, height or skin width throws
// ArgumentOutOfRangeError("value"); a slope limit outside 0..90 throws
// ArgumentOutOfRangeError("value").

#include "engine/physics/Collider.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;

enum class CollisionFlags : std::uint32_t {
    None = 0,
    Sides = 1,
    Above = 2,
    Below = 4,
};

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<std::uint32_t>(flags) & static_cast<std::uint32_t>(flag)) != 0;
}

struct ControllerColliderHit {
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    Vector3 moveDirection{0.0f};
};

class CharacterController : public Collider {
public:
    static constexpr int MaxSlides = 4;

    CharacterController() = default;
    CharacterController(const CharacterController& other);

    float radius() const { return _radius; }
    void setRadius(float value);
    float height() const { return _height; }
    void setHeight(float value);
    float skinWidth() const { return _skinWidth; }
    void setSkinWidth(float value);
    // Degrees; steeper contacts are sides.
    float slopeLimit() const { return _slopeLimit; }
    void setSlopeLimit(float value);

    CollisionFlags Move(Vector3 delta);
    bool isGrounded() const { return _isGrounded; }
    CollisionFlags collisionFlags() const { return _collisionFlags; }

    std::function<void(const ControllerColliderHit&)> onControllerColliderHit;

    PhysicsShape worldShape() const override;

    static void Reflect(TypeBuilder<CharacterController>& t);

private:
    bool Blocks(const Collider& other) const;
    // Whether moving the capsule from shape along dir by at most distance
    // meets other; travel is how far it gets, normal and point the contact.
    bool Sweep(const PhysicsShape& shape, const Collider& other, Vector3 dir, float distance, float& travel,
               Vector3& normal, Vector3& point) const;

    float _radius = 0.5f;
    float _height = 2.0f;
    float _skinWidth = 0.08f;
    float _slopeLimit = 45.0f;
    bool _isGrounded = false;
    CollisionFlags _collisionFlags = CollisionFlags::None;
    std::vector<Collider*> _nearby; // kept between moves: a move allocates nothing
};

} // namespace Engine
