/*
 * Builds a render material on demand from a shader name and a colour, and rejects loaded data
 * whose shader name is empty.
 */
#include "interactables/ObstacleMaterial.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"

namespace Vellgate::Interactables {

const std::shared_ptr<Engine::Material>& ObstacleMaterial::material() const {
    // Shader and colour are read only while the cache is empty; changing either field later leaves
    // the material already made as it is.
    if (!_material) {
        _material = std::make_shared<Engine::Material>(_shader, "Obstacle " + _shader);
        _material->setColor(_color);
    }
    return _material;
}

void ObstacleMaterial::Reflect(Engine::TypeBuilder<ObstacleMaterial>& t) {
    t.Name("ObstacleMaterial")
        .Field("_shader", &ObstacleMaterial::_shader)
        .Field("_color", &ObstacleMaterial::_color)
        .LoadCheck([](const ObstacleMaterial& material) {
            if (material._shader.empty()) throw Engine::InvalidDataError("_shader: must name a shader");
        });
}

} // namespace Vellgate::Interactables
