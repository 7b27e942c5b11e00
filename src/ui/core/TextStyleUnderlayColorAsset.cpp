/*
 * Points the base class at the underlay colour property; the base's Start reads _underlayColor and
 * skips the write when it is null.
 */
#include "ui/core/TextStyleUnderlayColorAsset.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Shader.h"
#include "engine/text/Label.h"
#include "ui/core/ColorAsset.h"

namespace Vellgate::UI::Core {

int TextStyleUnderlayColorAsset::propertyId() const {
    // One lookup per run of the program, made on the first call.
    static const int id = Engine::Shader::PropertyToID(Engine::Label::UnderlayColorProperty);
    return id;
}

void TextStyleUnderlayColorAsset::Reflect(Engine::TypeBuilder<TextStyleUnderlayColorAsset>& t) {
    t.Name("TextStyleUnderlayColorAsset")
        .Base<TextStyleColorAsset>()
        .Field("_underlayColor", &TextStyleUnderlayColorAsset::_underlayColor);
}

} // namespace Vellgate::UI::Core
