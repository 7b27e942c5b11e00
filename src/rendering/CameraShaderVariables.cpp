/*
 * Feeds two global shader values from a camera's object: a fade distance set on waking and a
 * position that trails the camera. FixedUpdate and ShiftOrigin both change the one stored position
 * and then publish it, so the shader value follows each change.
 */
#include "rendering/CameraShaderVariables.h"

#include "engine/base/MathUtil.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"

namespace Vellgate::Rendering {

int CameraShaderVariables::SmoothedCameraWorldPosition() {
    static const int id = Engine::Shader::PropertyToID("_SmoothedCameraWorldPosition");
    return id;
}

int CameraShaderVariables::FarClipFadeDistance() {
    static const int id = Engine::Shader::PropertyToID("_FarClipFadeDistance");
    return id;
}

void CameraShaderVariables::Awake() { Engine::Shader::SetGlobalFloat(FarClipFadeDistance(), _farClipFadeDistance); }

void CameraShaderVariables::FixedUpdate() {
    // With a step of 0.02 and a speed of 1, k is 0.02: a camera 100 away pulls the position 2
    // closer. The clamp stops a large speed from overshooting.
    const float k = Engine::Clamp01(Engine::Time::fixedDeltaTime() * _speed);
    const Engine::Vector3 camera = transform()->position();
    _smoothedCameraPosition += (camera - _smoothedCameraPosition) * k;
    Publish();
}

void CameraShaderVariables::ShiftOrigin(Engine::Vector3 offset) {
    _smoothedCameraPosition += offset;
    Publish();
}

void CameraShaderVariables::Publish() const {
    const Engine::Vector3& p = _smoothedCameraPosition;
    Engine::Shader::SetGlobalVector(SmoothedCameraWorldPosition(), Engine::Vector4(p.x, p.y, p.z, 1.0f));
}

void CameraShaderVariables::Reflect(Engine::TypeBuilder<CameraShaderVariables>& t) {
    t.Name("CameraShaderVariables")
        .Base<Engine::Behaviour>()
        .Field("_speed", &CameraShaderVariables::_speed)
        .Field("_farClipFadeDistance", &CameraShaderVariables::_farClipFadeDistance);
}

} // namespace Vellgate::Rendering
