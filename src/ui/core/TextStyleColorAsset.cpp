/*
 * Leaves the choice of colour and shader property to derived classes through colorAsset and
 * propertyId, and does the material write in Start; without a label or an asset nothing is
 * written.
 */
#include "ui/core/TextStyleColorAsset.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/text/Label.h"
#include "ui/core/ColorAsset.h"

namespace Vellgate::UI::Core {

void TextStyleColorAsset::Reset() { _textField = GetComponent<Engine::Label>(); }

void TextStyleColorAsset::Start() {
    const ColorAsset* asset = colorAsset();
    if (!_textField || !asset) return;
    const Engine::Color c = asset->value();
    // The asset's own alpha is dropped: (1, 0.5, 0, 1) at _opacity 0.25 is written as (1, 0.5, 0,
    // 0.25).
    _textField->material().SetColor(propertyId(), Engine::Color(c.r, c.g, c.b, _opacity));
}

void TextStyleColorAsset::Reflect(Engine::TypeBuilder<TextStyleColorAsset>& t) {
    t.Name("TextStyleColorAsset")
        .Base<Engine::Behaviour>()
        .Field("_textField", &TextStyleColorAsset::_textField)
        .Field("_opacity", &TextStyleColorAsset::_opacity);
}

} // namespace Vellgate::UI::Core
