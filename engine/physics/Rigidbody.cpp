/*
 * Ties a body's membership in the physics world to its enabled state and turns requested moves
 * into transform writes. Enabling joins the active world, if there is one; disabling or
 * destruction leaves the world it joined.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Engine {

// Pending targets and the world link are not copied, so a copy starts unregistered and with no
// move waiting.
Rigidbody::Rigidbody(const Rigidbody& other) : Component(other), _isKinematic(other._isKinematic) {}

Rigidbody::~Rigidbody() {
    if (_world) _world->RemoveBody(*this);
}

Vector3 Rigidbody::position() const { return transform()->position(); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::active()) w->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (_world) _world->RemoveBody(*this);
}

void Rigidbody::ApplyTargets() {
    Transform* t = transform();
    if (_targetPosition && _targetRotation) t->SetPositionAndRotation(*_targetPosition, *_targetRotation);
    else if (_targetPosition) t->setPosition(*_targetPosition);
    else if (_targetRotation) t->setRotation(*_targetRotation);
    // Cleared so that one request moves the transform once, not again in every later step.
    _targetPosition.reset();
    _targetRotation.reset();
}

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& t) {
    t.Name("Rigidbody").Base<Component>().Field("_isKinematic", &Rigidbody::_isKinematic);
}

} // namespace Engine
