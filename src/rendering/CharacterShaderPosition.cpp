/*
 * Writes the owning object's position to a shader global in each Update; the value is shared, so
 * with several such components the last to update wins.
 */
#include "rendering/CharacterShaderPosition.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"

namespace Vellgate::Rendering {

int CharacterShaderPosition::characterWorldPositionId() {
    static const int id = Engine::Shader::PropertyToID(CharacterWorldPositionProperty);
    return id;
}

void CharacterShaderPosition::Reflect(Engine::TypeBuilder<CharacterShaderPosition>& t) {
    t.Name("CharacterShaderPosition").Base<Engine::Behaviour>();
}

void CharacterShaderPosition::Update() {
    // Without a transform the origin is published.
    const Engine::Vector3 p = transform() ? transform()->position() : Engine::Vector3{0.0f};
    Engine::Shader::SetGlobalVector(characterWorldPositionId(), Engine::Vector4{p.x, p.y, p.z, 0.0f});
}

} // namespace Vellgate::Rendering
