/*
 * Keeps a text's clip window in step with where the text is on screen. Awake picks a material and
 * gives the label its own copy, and Update projects the text's upper and lower edges through the
 * UI camera and writes them to that copy. Until Awake has made the copy, Update does nothing and
 * both getters return 0. The UI system provider is shared by all instances.
 */
#include "rendering/GlitchTextHelper.h"

#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/IUISystem.h"

#include <cstdlib>

namespace Vellgate::Rendering {

namespace {
// A local static is built on first use, so the provider does not depend on the order in which
// static objects are initialized.
std::function<UI::Core::IUISystem*()>& UISystem() {
    static std::function<UI::Core::IUISystem*()> provider;
    return provider;
}
int ClipTopID() {
    static const int id = Engine::Shader::PropertyToID(GlitchTextHelper::ClipTopProperty);
    return id;
}
int ClipBottomID() {
    static const int id = Engine::Shader::PropertyToID(GlitchTextHelper::ClipBottomProperty);
    return id;
}
} // namespace

const std::shared_ptr<Core::Logging::Log>& GlitchTextHelper::log() {
    static const std::shared_ptr<Core::Logging::Log> instance = Core::Logging::Log::Create("GlitchTextHelper");
    return instance;
}

void GlitchTextHelper::InitializeType(std::function<UI::Core::IUISystem*()> uiSystem) {
    UISystem() = std::move(uiSystem);
}

void GlitchTextHelper::ResetTypeForTests() { UISystem() = nullptr; }

// Both references are tested before returning, so one call reports both when both are missing.
bool GlitchTextHelper::Validate() const {
    if (!_rectTransform) log()->Error(RectTransformMustBeSetMessage, sceneObject());
    if (!_text) log()->Error(TextMustBeSetMessage, sceneObject());
    return _rectTransform && _text;
}

void GlitchTextHelper::Reset() {
    // The cast gives null when the object has a plain transform, which Validate then reports.
    _rectTransform = dynamic_cast<Engine::RectTransform*>(transform());
    _text = sceneObject()->GetComponent<Engine::Label>();
}

void GlitchTextHelper::Awake() {
    if (!Validate()) return;
    const FontSizeMaterialPreset* nearest = nullptr;
    for (const FontSizeMaterialPreset& preset : _fontSizeMaterials) {
        // A preset without a material is skipped, so it cannot win and be dereferenced below.
        if (!preset._material) continue;
        // The strict comparison keeps the earlier preset on a tie. For a label of size 40, presets
        // 36 and 42 differ by 4 and 2, so 42 wins.
        if (!nearest || std::abs(preset._targetFontSize - _text->fontSize()) <
                            std::abs(nearest->_targetFontSize - _text->fontSize()))
            nearest = &preset;
    }
    // A copy is needed because Update writes this element's own clip values; written to the shared
    // material, they would affect other users of it.
    _materialInstance = std::make_shared<Engine::Material>(nearest ? *nearest->_material : _text->material());
    _text->setMaterial(_materialInstance);
}

void GlitchTextHelper::Update() {
    if (!_materialInstance || !_rectTransform || !_text) return;
    // The provider is asked every frame, so a UI system that appears later or is replaced is
    // picked up without a new Awake.
    UI::Core::IUISystem* system = UISystem() ? UISystem()() : nullptr;
    const Engine::Camera* camera = system ? system->cameraUI() : nullptr;
    if (!camera || camera->pixelHeight() <= 0) return;
    const Engine::Vector3 centre = _rectTransform->position();
    // Half the text's height along the element's own up direction: font size 42 at a world scale
    // of 0.01 gives 0.21 units.
    const Engine::Vector3 half =
        _rectTransform->up() * (static_cast<float>(_text->fontSize()) * _rectTransform->lossyScale().y * 0.5f);
    const float height = static_cast<float>(camera->pixelHeight());
    // A point at pixel 540 of 1080 gives 0.5. Nothing is clamped, so text beyond the screen's edge
    // gives values below 0 or above 1.
    _materialInstance->SetFloat(ClipTopID(), camera->WorldToScreenPoint(centre + half).y / height);
    _materialInstance->SetFloat(ClipBottomID(), camera->WorldToScreenPoint(centre - half).y / height);
}

float GlitchTextHelper::clipTop() const { return _materialInstance ? _materialInstance->GetFloat(ClipTopID()) : 0.0f; }

float GlitchTextHelper::clipBottom() const {
    return _materialInstance ? _materialInstance->GetFloat(ClipBottomID()) : 0.0f;
}

// The material copy is left out by the copy constructor, so a clone makes its own in Awake and
// does not share the original's clip window.
void GlitchTextHelper::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _rectTransform = map.Map(_rectTransform);
    _text = map.Map(_text);
}

void GlitchTextHelper::FontSizeMaterialPreset::Reflect(Engine::TypeBuilder<FontSizeMaterialPreset>& t) {
    t.Name("GlitchTextHelper.FontSizeMaterialPreset")
        .Field("_targetFontSize", &FontSizeMaterialPreset::_targetFontSize)
        .Field("_material", &FontSizeMaterialPreset::_material);
}

void GlitchTextHelper::Reflect(Engine::TypeBuilder<GlitchTextHelper>& t) {
    t.Name("GlitchTextHelper")
        .Base<Engine::Behaviour>()
        .Field("_rectTransform", &GlitchTextHelper::_rectTransform)
        .Field("_text", &GlitchTextHelper::_text)
        .Field("_fontSizeMaterials", &GlitchTextHelper::_fontSizeMaterials);
}

} // namespace Vellgate::Rendering
