/*
 * Supplies the outline colour property to the base class, whose Start does the write and needs
 * _outlineColor to be set.
 */
#include "ui/core/TextStyleOutlineColorAsset.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Shader.h"
#include "engine/text/Label.h"
#include "ui/core/ColorAsset.h"

namespace Vellgate::UI::Core {

int TextStyleOutlineColorAsset::propertyId() const {
    // Looked up on the first call and then shared by every instance.
    static const int id = Engine::Shader::PropertyToID(Engine::Label::OutlineColorProperty);
    return id;
}

void TextStyleOutlineColorAsset::Reflect(Engine::TypeBuilder<TextStyleOutlineColorAsset>& t) {
    t.Name("TextStyleOutlineColorAsset")
        .Base<TextStyleColorAsset>()
        .Field("_outlineColor", &TextStyleOutlineColorAsset::_outlineColor);
}

} // namespace Vellgate::UI::Core
