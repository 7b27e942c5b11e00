/*
 * Scales, tints and turns a light according to where it sits around its parent, as seen from a
 * camera. Awake finds the renderer, LateUpdate picks the main camera, and ApplyFor does the work
 * and can also be called directly with another camera.
 */
#include "rendering/RotorLightEffect.h"

#include "engine/base/VectorUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Vellgate::Rendering {

namespace {
// One block serves all instances, so its contents mean nothing until GetPropertyBlock has filled
// it for the current renderer.
Engine::MaterialPropertyBlock& SharedBlock() {
    static Engine::MaterialPropertyBlock block;
    return block;
}
int ColorID() {
    static const int id = Engine::Shader::PropertyToID(RotorLightEffect::ColorKeyword);
    return id;
}
} // namespace

// May find none; the scale and billboard steps still run then, and only the colour is skipped.
void RotorLightEffect::Awake() { _renderer = sceneObject()->GetComponent<Engine::MeshRenderer>(); }

void RotorLightEffect::LateUpdate() {
    if (const Engine::Camera* camera = Engine::Camera::main()) ApplyFor(*camera);
}

void RotorLightEffect::ApplyFor(const Engine::Camera& camera) {
    Engine::Transform* own = transform();
    const Engine::Vector3 cameraPosition = camera.transform()->position();
    float angle = 0.0f;
    if (const Engine::Transform* parent = own->parent()) {
        const Engine::Vector3 rotor = parent->position();
        const float half = _visibleAngle * 0.5f;
        // With _visibleAngle 180, half is 90: 45 degrees gives 0.5, and 120 gives 1.33, clamped to
        // 1 below. A visible angle of zero or less counts as non-facing and avoids the division.
        angle = half > 0.0f ? Engine::Angle(rotor - cameraPosition, rotor - own->position()) / half : 1.0f;
    }
    const float k = std::clamp(angle, 0.0f, 1.0f);
    own->setLocalScale(_facingScale + (_nonFacingScale - _facingScale) * k);
    if (_billboard) own->setRotation(Engine::LookRotation(cameraPosition - own->position()));
    if (_animateColor && _renderer) {
        Engine::MaterialPropertyBlock& block = SharedBlock();
        _renderer->GetPropertyBlock(block);
        // The default colours differ only in alpha, so k = 0.5 gives half-transparent white.
        block.SetColor(ColorID(), Engine::Lerp(_facingColor, _nonFacingColor, k));
        _renderer->SetPropertyBlock(block);
    }
}

void RotorLightEffect::Reflect(Engine::TypeBuilder<RotorLightEffect>& t) {
    t.Name("RotorLightEffect")
        .Base<Engine::Behaviour>()
        .Field("_facingScale", &RotorLightEffect::_facingScale)
        .Field("_nonFacingScale", &RotorLightEffect::_nonFacingScale)
        .Field("_visibleAngle", &RotorLightEffect::_visibleAngle)
        .Field("_animateColor", &RotorLightEffect::_animateColor)
        .Field("_facingColor", &RotorLightEffect::_facingColor)
        .Field("_nonFacingColor", &RotorLightEffect::_nonFacingColor)
        .Field("_billboard", &RotorLightEffect::_billboard);
}

} // namespace Vellgate::Rendering
