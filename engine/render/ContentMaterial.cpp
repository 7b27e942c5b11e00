/*
 * Moves the fields that reflection fills from content onto the underlying Material, through Apply,
 * which the load check runs.
 */
#include "engine/render/ContentMaterial.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

void ContentMaterial::Apply() {
    // Checked before the first setter, so a refused asset has changed nothing on the material.
    if (_shader.empty()) throw InvalidDataError("_shader: must name a shader");
    setShader(_shader);
    setColor(_color);
    setRenderQueue(_renderQueue);
}

void ContentMaterial::Reflect(TypeBuilder<ContentMaterial>& t) {
    t.Name("ContentMaterial")
        .Base<Material>()
        .Field("_shader", &ContentMaterial::_shader)
        .Field("_color", &ContentMaterial::_color)
        .Field("_renderQueue", &ContentMaterial::_renderQueue)
        // As for a texture: the database's own object, finished by its check.
        .LoadCheck([](const ContentMaterial& material) { const_cast<ContentMaterial&>(material).Apply(); });
}

} // namespace Engine
