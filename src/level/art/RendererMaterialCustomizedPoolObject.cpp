/*
 * Fetches the mesh renderer's material and passes it with the customization to
 * ApplyCustomizationToMaterial, which does the actual change.
 */
#include "level/art/RendererMaterialCustomizedPoolObject.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Vellgate::Level::Art {

void RendererMaterialCustomizedPoolObject::ApplyCustomization(const MaterialCustomization& customization) {
    auto* renderer = GetComponent<Engine::MeshRenderer>();
    if (!renderer) return;
    Engine::Material* material = renderer->material();
    if (!material) return;
    ApplyCustomizationToMaterial(*material, customization);
}

void RendererMaterialCustomizedPoolObject::Reflect(Engine::TypeBuilder<RendererMaterialCustomizedPoolObject>& t) {
    // Registers no fields of its own; the base named here is PooledSceneObject, while the C++ base
    // is MaterialCustomizedPoolObject.
    t.Name("RendererMaterialCustomizedPoolObject").Base<Core::Pools::PooledSceneObject>();
}

} // namespace Vellgate::Level::Art
