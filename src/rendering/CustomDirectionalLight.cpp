/*
 * Publishes the transform's forward as a global shader vector, under a property id looked up once
 * and then kept.
 */
#include "rendering/CustomDirectionalLight.h"

#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"

namespace Vellgate::Rendering {

int CustomDirectionalLight::LightDirection() {
    static const int id = Engine::Shader::PropertyToID("_LightDirection");
    return id;
}

void CustomDirectionalLight::ApplyLightDirection() {
    const Engine::Vector3 f = transform()->forward();
    // The w of 0 marks a direction, not a point.
    Engine::Shader::SetGlobalVector(LightDirection(), Engine::Vector4(f.x, f.y, f.z, 0.0f));
}

} // namespace Vellgate::Rendering
