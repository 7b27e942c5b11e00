/*
 * Builds a material from the shader name and colour and keeps it for later callers.
 */
#include "interactables/BlobShadowMaterial.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Vellgate::Interactables {

// Later changes to _shader or _color do not reach a material that has already been made.
const std::shared_ptr<Engine::Material>& BlobShadowMaterial::material() const {
    if (!_material) {
        _material = std::make_shared<Engine::Material>(_shader, "Blob Shadow");
        _material->setColor(_color);
        // The shared material stands at full strength; enablers fade their copies.
        _material->SetFloat(Engine::Shader::PropertyToID("_FadeMultiplier"), 1.0f);
    }
    return _material;
}

void BlobShadowMaterial::Reflect(Engine::TypeBuilder<BlobShadowMaterial>& t) {
    t.Name("BlobShadowMaterial")
        .Field("_shader", &BlobShadowMaterial::_shader)
        .Field("_color", &BlobShadowMaterial::_color);
}

} // namespace Vellgate::Interactables
