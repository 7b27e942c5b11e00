/*
 * Swaps the materials, and if asked the vertex colours, of a set of images and labels between a
 * saved look and a faded one. SetFade drives everything: its first call runs SaveDefaults, and
 * faded label materials then come from FadedCopy, which builds them on demand and keeps them. Both
 * directions start from the saved values, so repeated calls do not fade further. Call
 * SetFade(false) before Reset, since the next save takes whatever look is on show as the default.
 */
#include "ui/core/UIFadeGroup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "ui/core/ColorAsset.h"

namespace Vellgate::UI::Core {

namespace {
int OverlayColorId() {
    static const int id = Engine::Shader::PropertyToID("_OverlayColor");
    return id;
}
int FaceColorId() {
    static const int id = Engine::Shader::PropertyToID("_FaceColor");
    return id;
}
int OutlineColorId() {
    static const int id = Engine::Shader::PropertyToID("_OutlineColor");
    return id;
}
} // namespace

Engine::Color UIFadeGroup::FadeColor() const { return _fadeColor ? _fadeColor->value() : Engine::Color::White; }

void UIFadeGroup::Reset() {
    _graphics.clear();
    _labels.clear();
    sceneObject()->GetComponentsInChildren(_graphics, false);
    sceneObject()->GetComponentsInChildren(_labels, false);
    _materialInstance.reset();
    _fadeMaterials.clear();
    _defaultMaterials.clear();
    _labelMaterialKeys.clear();
    _defaultLabelMaterials.clear();
    _defaultLabelColors.clear();
    _hasDefaults = false;
}

void UIFadeGroup::SaveDefaults() {
    // Works on a copy, so _graphicMaterial itself stays unchanged. The overlay colour is fixed
    // here; a later change to _fadeColor or _fadeAmount reaches the images only after Reset.
    if (!_materialInstance && _graphicMaterial) {
        _materialInstance = std::make_shared<Engine::Material>(*_graphicMaterial);
        Engine::Color overlay = FadeColor();
        overlay.a = _fadeAmount;
        _materialInstance->SetColor(OverlayColorId(), overlay);
    }
    for (Engine::Image* image : _graphics)
        if (image) _defaultMaterials[image] = image->material();
    for (Engine::Label* label : _labels) {
        if (!label) continue;
        const Engine::Material* key = &label->material();
        // The address serves only as a map key and is not followed later, so it still works once
        // the label has another material.
        _labelMaterialKeys[label] = key;
        if (!_defaultLabelMaterials.contains(key))
            _defaultLabelMaterials[key] = std::make_shared<Engine::Material>(label->material());
        if (_fadeLabelVertexColor) _defaultLabelColors[label] = label->color();
    }
    _hasDefaults = true;
}

std::shared_ptr<Engine::Material> UIFadeGroup::FadedCopy(const Engine::Material* key) {
    if (auto found = _fadeMaterials.find(key); found != _fadeMaterials.end()) return found->second;
    const auto& source = _defaultLabelMaterials.at(key);
    auto copy = std::make_shared<Engine::Material>(*source);
    const Engine::Color fade = FadeColor();
    // With _fadeAmount 0.6, an outline channel of 1.0 and a fade channel of 0.5 give 0.7.
    if (copy->HasProperty(OutlineColorId()))
        copy->SetColor(OutlineColorId(), Engine::Lerp(copy->GetColor(OutlineColorId()), fade, _fadeAmount));
    if (!_fadeLabelVertexColor) {
        const Engine::Color face =
            copy->HasProperty(FaceColorId()) ? copy->GetColor(FaceColorId()) : Engine::Color::White;
        copy->SetColor(FaceColorId(), Engine::Lerp(face, fade, _fadeAmount));
    }
    _fadeMaterials[key] = copy;
    return copy;
}

void UIFadeGroup::SetFade(bool isFaded) {
    if (!_hasDefaults) SaveDefaults();
    for (Engine::Image* image : _graphics) {
        if (!image) continue;
        if (isFaded) {
            // Without _graphicMaterial there is no instance, and the images keep their material.
            if (_materialInstance) image->setMaterial(_materialInstance);
        } else if (auto found = _defaultMaterials.find(image); found != _defaultMaterials.end()) {
            // The saved material may be null, which brings back the plain look; find tells that
            // from an image that was not saved.
            image->setMaterial(found->second);
        }
    }
    for (Engine::Label* label : _labels) {
        auto key = _labelMaterialKeys.find(label);
        // A label added after the save has no key and is left alone.
        if (!label || key == _labelMaterialKeys.end()) continue;
        label->setMaterial(isFaded ? FadedCopy(key->second) : _defaultLabelMaterials.at(key->second));
        if (!_fadeLabelVertexColor) continue;
        // The flag must already have been on when the defaults were saved, as at() throws for a
        // label without a stored colour.
        const Engine::Color stored = _defaultLabelColors.at(label);
        label->setColor(isFaded ? Engine::Lerp(stored, FadeColor(), _fadeAmount) : stored);
    }
}

std::unique_ptr<Engine::Component> UIFadeGroup::Clone() const {
    // A copy saves its own defaults.
    auto copy = std::unique_ptr<UIFadeGroup>(new UIFadeGroup(*this));
    // The copied maps are keyed by the original's images and labels, so they would not match the
    // lists OnCloned rewrites.
    copy->_materialInstance.reset();
    copy->_fadeMaterials.clear();
    copy->_defaultMaterials.clear();
    copy->_labelMaterialKeys.clear();
    copy->_defaultLabelMaterials.clear();
    copy->_defaultLabelColors.clear();
    copy->_hasDefaults = false;
    return copy;
}

void UIFadeGroup::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    for (Engine::Image*& image : _graphics)
        image = map.Map(image);
    for (Engine::Label*& label : _labels)
        label = map.Map(label);
}

void UIFadeGroup::Reflect(Engine::TypeBuilder<UIFadeGroup>& t) {
    t.Name("UIFadeGroup")
        .Base<Engine::Behaviour>()
        .Field("_graphics", &UIFadeGroup::_graphics)
        .Field("_labels", &UIFadeGroup::_labels)
        .Field("_fadeLabelVertexColor", &UIFadeGroup::_fadeLabelVertexColor)
        .Field("_fadeColor", &UIFadeGroup::_fadeColor)
        .Field("_fadeAmount", &UIFadeGroup::_fadeAmount);
}

} // namespace Vellgate::UI::Core
