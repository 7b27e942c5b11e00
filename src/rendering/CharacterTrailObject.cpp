/*
 * Drives one ghost's fade from a start time and a lifetime. SetActive and OnEnable stamp the
 * start, Update turns the age into a progress from 0 to 1, and SetAlpha applies that progress to
 * the scale and colours. The owner supplies the meshes and may change the lifetime in mid-fade.
 */
#include "rendering/CharacterTrailObject.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "rendering/VFX.h"

#include <algorithm>

namespace Vellgate::Rendering {

namespace {
int ColorID() {
    static const int id = Engine::Shader::PropertyToID("_Color");
    return id;
}
int FresnelColorID() {
    static const int id = Engine::Shader::PropertyToID("_FresnelColor");
    return id;
}
} // namespace

void CharacterTrailObject::SetActive(bool active) {
    sceneObject()->SetActive(active);
    // Already active: the fade starts over all the same.
    if (active) _enabledTime = VFX::GameSecondsNow();
}

void CharacterTrailObject::OnEnable() { _enabledTime = VFX::GameSecondsNow(); }

void CharacterTrailObject::SetMeshes(std::shared_ptr<const Engine::Mesh> face,
                                     std::shared_ptr<const Engine::Mesh> body) {
    if (_faceFilter) _faceFilter->setMesh(std::move(face));
    if (_bodyFilter) _bodyFilter->setMesh(std::move(body));
}

void CharacterTrailObject::Update() {
    // Progress is worked out from the age each time, not accumulated, so a new lifetime takes
    // effect at once: at age 0.1 a lifetime of 0.2 gives 0.5, and cutting it to 0.1 ends the fade.
    const double age = VFX::GameSecondsNow() - _enabledTime;
    const float a = _lifetime > 0.0f ? std::clamp(static_cast<float>(age / _lifetime), 0.0f, 1.0f) : 1.0f;
    SetAlpha(a);
    if (a >= 1.0f) sceneObject()->SetActive(false);
}

// The argument is the fade's progress, not an opacity: 0 gives the "from" values and 1 the "to"
// values. With the default colours, 0.25 leaves an opacity of 0.75.
void CharacterTrailObject::SetAlpha(float a) {
    transform()->setLocalScale(_fromSize + (_toSize - _fromSize) * a);
    for (Engine::MeshRenderer* renderer : _targetRenderers) {
        if (!renderer) continue;
        // One block serves all the renderers, so each renderer's own values are read in before the
        // two colours are changed and written back.
        renderer->GetPropertyBlock(_block);
        _block.SetColor(ColorID(), Engine::Lerp(_fromColor, _toColor, a));
        _block.SetColor(FresnelColorID(), Engine::Lerp(_fromFresnelColor, _toFresnelColor, a));
        renderer->SetPropertyBlock(_block);
    }
}

// Children are paired by index, not by name, and scale is left alone. A null or mismatched pair
// gets no pose and ends only its own branch; its siblings are still copied.
void CharacterTrailObject::CopyBoneTransformsRecursive(const Engine::Transform* source, Engine::Transform* target) {
    if (!source || !target || source->childCount() != target->childCount()) return;
    target->setLocalPosition(source->localPosition());
    target->setLocalRotation(source->localRotation());
    for (int i = 0; i < source->childCount(); ++i)
        CopyBoneTransformsRecursive(source->GetChild(i), target->GetChild(i));
}

void CharacterTrailObject::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _faceFilter = map.Map(_faceFilter);
    _bodyFilter = map.Map(_bodyFilter);
    for (Engine::MeshRenderer*& renderer : _targetRenderers)
        renderer = map.Map(renderer);
}

// The lifetime is not a reflected field; it comes through SetLifetime.
void CharacterTrailObject::Reflect(Engine::TypeBuilder<CharacterTrailObject>& t) {
    t.Name("CharacterTrailObject")
        .Base<Engine::Behaviour>()
        .Field("_faceFilter", &CharacterTrailObject::_faceFilter)
        .Field("_bodyFilter", &CharacterTrailObject::_bodyFilter)
        .Field("_targetRenderers", &CharacterTrailObject::_targetRenderers)
        .Field("_fromSize", &CharacterTrailObject::_fromSize)
        .Field("_toSize", &CharacterTrailObject::_toSize)
        .Field("_fromColor", &CharacterTrailObject::_fromColor)
        .Field("_toColor", &CharacterTrailObject::_toColor)
        .Field("_fromFresnelColor", &CharacterTrailObject::_fromFresnelColor)
        .Field("_toFresnelColor", &CharacterTrailObject::_toFresnelColor);
}

} // namespace Vellgate::Rendering
