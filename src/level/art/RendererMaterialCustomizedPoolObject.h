#pragma once
// Customises the material of the mesh renderer on its own object. It works
// on the renderer's own copy of the material (MeshRenderer::material()), so
// other objects that share the material keep their look. An object without
// renderer or material is left as it is.

#include "level/art/MaterialCustomizedPoolObject.h"

namespace Vellgate::Level::Art {

class RendererMaterialCustomizedPoolObject : public MaterialCustomizedPoolObject {
public:
    static constexpr const char* TypeName = "RendererMaterialCustomizedPoolObject";

    RendererMaterialCustomizedPoolObject() = default;
    RendererMaterialCustomizedPoolObject(const RendererMaterialCustomizedPoolObject&) = default;

    void ApplyCustomization(const MaterialCustomization& customization) override;

    static void Reflect(Engine::TypeBuilder<RendererMaterialCustomizedPoolObject>& t);
};

} // namespace Vellgate::Level::Art
