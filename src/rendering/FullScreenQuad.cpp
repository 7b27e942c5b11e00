/*
 * Places and scales a quad so that it covers a perspective camera's view. The numbers are local
 * ones, so they fit only while the quad's parent shares the camera's position and orientation and
 * is unscaled.
 */
#include "rendering/FullScreenQuad.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace Vellgate::Rendering {

void FullScreenQuad::Awake() {
    if (!_camera) _camera = sceneObject()->GetComponentInParent<Engine::Camera>(true);
}

void FullScreenQuad::Place() {
    // A screen height of zero would divide by zero in the aspect below.
    if (!_quad || !_camera || Engine::Screen::height() <= 0) return;
    // The 0.01 keeps the quad just in front of the far plane, where it is not clipped.
    const float d = _followFarClip ? _camera->farClipPlane() - 0.01f : _distance;
    // Half the view's height per unit of distance: 60 degrees gives 0.577, so at distance 10 the
    // quad is 11.55 high.
    const float h = std::tan(glm::radians(_camera->fieldOfView()) * 0.5f);
    const float aspect = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    _quad->setLocalPosition({0.0f, 0.0f, d});
    _quad->setLocalScale({2.0f * d * h * aspect, 2.0f * d * h, 1.0f});
}

void FullScreenQuad::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _quad = map.Map(_quad);
    _camera = map.Map(_camera);
}

void FullScreenQuad::Reflect(Engine::TypeBuilder<FullScreenQuad>& t) {
    t.Name("FullScreenQuad")
        .Base<Engine::Behaviour>()
        .Field("_quad", &FullScreenQuad::_quad)
        .Field("_camera", &FullScreenQuad::_camera)
        .Field("_followFarClip", &FullScreenQuad::_followFarClip)
        .Field("_distance", &FullScreenQuad::_distance);
}

} // namespace Vellgate::Rendering
