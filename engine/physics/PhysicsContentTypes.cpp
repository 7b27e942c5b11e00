/*
 * Hands the physics component types to the type registry and the component factory that the caller
 * passes in, keeping no state.
 */
#include "engine/physics/PhysicsContentTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

void PhysicsContentTypes::Register(TypeRegistry& registry, ComponentFactory& components) {
    // Collider goes to the type registry alone, while the five types below go through the
    // component factory.
    registry.Register<Collider>();
    components.Register<BoxCollider>();
    components.Register<SphereCollider>();
    components.Register<CapsuleCollider>();
    components.Register<CharacterController>();
    components.Register<Rigidbody>();
}

} // namespace Engine
