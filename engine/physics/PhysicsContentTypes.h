#pragma once
// Registers the colliders content places (chunk templates' trigger volumes
// and solid boxes, the runner's capsules and character controller) with the
// type registry and the component factory.

namespace Engine {

class ComponentFactory;
class TypeRegistry;

class PhysicsContentTypes {
public:
    static void Register(TypeRegistry& registry, ComponentFactory& components);
};

} // namespace Engine
