/*
 * Writes a label's outline settings into its material in two stages. OnEnable sets the face colour
 * again each time, while Start sends the outline values once, so changing _outlineColor or
 * _outlineWidth after that does not reach the material. Property ids are shared by all instances,
 * and with no _textField both steps do nothing.
 */
#include "ui/core/TextStyleOutline.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/text/Label.h"

namespace Vellgate::UI::Core {

namespace {
struct Ids {
    int faceColor = Engine::Shader::PropertyToID(Engine::Label::FaceColorProperty);
    int outlineColor = Engine::Shader::PropertyToID(Engine::Label::OutlineColorProperty);
    int outlineWidth = Engine::Shader::PropertyToID(Engine::Label::OutlineWidthProperty);
};
const Ids& ids() {
    // Built on the first call, so the three name lookups run once and not at program load.
    static const Ids value;
    return value;
}
} // namespace

void TextStyleOutline::Reset() { _textField = GetComponent<Engine::Label>(); }

void TextStyleOutline::OnEnable() {
    if (_textField) _textField->material().SetColor(ids().faceColor, _fontColor);
}

void TextStyleOutline::Start() {
    if (!_textField) return;
    Engine::Material& material = _textField->material();
    material.EnableKeyword(OUTLINE_ENABLE);
    material.SetColor(ids().outlineColor, _outlineColor);
    material.SetFloat(ids().outlineWidth, _outlineWidth);
}

void TextStyleOutline::Reflect(Engine::TypeBuilder<TextStyleOutline>& t) {
    t.Name("TextStyleOutline")
        .Base<Engine::Behaviour>()
        .Field("_textField", &TextStyleOutline::_textField)
        .Field("_fontColor", &TextStyleOutline::_fontColor)
        .Field("_outlineColor", &TextStyleOutline::_outlineColor)
        .Field("_outlineWidth", &TextStyleOutline::_outlineWidth);
}

} // namespace Vellgate::UI::Core
