#pragma once
// A body that colliders on its object and children move with. There are no
// dynamics: bodies are static or kinematic. MovePosition / MoveRotation set
// targets that the physics step applies to the transform (after the
// behaviours' physics step, before trigger contacts are found), so contacts
// of the step see the new placement; until then position() reads the
// transform as it is.
//
// isKinematic is kept for game code that asks; both kinds move the same.
// Trigger contacts of the colliders below a body also reach the body's
// object (PhysicsWorld).

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

class PhysicsWorld;
template <class T>
class TypeBuilder;

class Rigidbody : public Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    bool isKinematic() const { return _isKinematic; }
    void setIsKinematic(bool value) { _isKinematic = value; }

    Vector3 position() const;
    Quaternion rotation() const;
    void MovePosition(Vector3 position) { _targetPosition = position; }
    void MoveRotation(Quaternion rotation) { _targetRotation = rotation; }
    bool hasPendingMove() const { return _targetPosition.has_value() || _targetRotation.has_value(); }

    static void Reflect(TypeBuilder<Rigidbody>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void ApplyTargets();

    bool _isKinematic = true;
    std::optional<Vector3> _targetPosition;
    std::optional<Quaternion> _targetRotation;
    PhysicsWorld* _world = nullptr;
};

} // namespace Engine
