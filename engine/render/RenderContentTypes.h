#pragma once
// Registers what content gives the renderer (textures from pictures,
// materials, the camera component and its clear flags) with the type
// registry and the component factory.

namespace Engine {

class ComponentFactory;
class TypeRegistry;

class RenderContentTypes {
public:
    static void Register(TypeRegistry& registry, ComponentFactory& components);
};

} // namespace Engine
