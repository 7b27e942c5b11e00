/*
 * Sends a shadow's settings to a label's material in one pass from Start, using property ids that
 * all instances share. Nothing is written again later, so a field changed after Start has no
 * effect on the label. The face colour is part of that single pass and replaces the one the
 * material had.
 */
#include "ui/core/TextStyleShadow.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/text/Label.h"

namespace Vellgate::UI::Core {

namespace {
struct Ids {
    int underlayColor = Engine::Shader::PropertyToID(Engine::Label::UnderlayColorProperty);
    int faceColor = Engine::Shader::PropertyToID(Engine::Label::FaceColorProperty);
    int underlayOffsetX = Engine::Shader::PropertyToID(Engine::Label::UnderlayOffsetXProperty);
    int underlayOffsetY = Engine::Shader::PropertyToID(Engine::Label::UnderlayOffsetYProperty);
};
const Ids& ids() {
    // A function-local static puts off the four name lookups until the first use and does them
    // once.
    static const Ids value;
    return value;
}
} // namespace

void TextStyleShadow::Reset() { _textField = GetComponent<Engine::Label>(); }

void TextStyleShadow::Start() {
    if (!_textField) return;
    Engine::Material& material = _textField->material();
    material.EnableKeyword(UNDERLAY_ENABLE);
    material.SetColor(ids().underlayColor, _shadowColor);
    material.SetColor(ids().faceColor, _fontColor);
    // The material takes the offset as two separate floats, so the vector is split; x and y go in
    // unscaled.
    material.SetFloat(ids().underlayOffsetX, _shadowOffset.x);
    material.SetFloat(ids().underlayOffsetY, _shadowOffset.y);
}

void TextStyleShadow::Reflect(Engine::TypeBuilder<TextStyleShadow>& t) {
    t.Name("TextStyleShadow")
        .Base<Engine::Behaviour>()
        .Field("_textField", &TextStyleShadow::_textField)
        .Field("_fontColor", &TextStyleShadow::_fontColor)
        .Field("_shadowColor", &TextStyleShadow::_shadowColor)
        .Field("_shadowOffset", &TextStyleShadow::_shadowOffset);
}

} // namespace Vellgate::UI::Core
