/*
 * Registers the five colour entries and the label material with the reflection system, each under
 * a string equal to its member's name, so renaming a member here means keeping both in step.
 */
#include "ui/core/ButtonColors.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "ui/core/ColorAsset.h"

namespace Vellgate::UI::Core {

void ButtonColors::Reflect(Engine::TypeBuilder<ButtonColors>& t) {
    t.Name("ButtonColors")
        .Field("_fillBottomColor", &ButtonColors::_fillBottomColor)
        .Field("_fillTopColor", &ButtonColors::_fillTopColor)
        .Field("_highlightColor", &ButtonColors::_highlightColor)
        .Field("_volumeColor", &ButtonColors::_volumeColor)
        .Field("_strokeColor", &ButtonColors::_strokeColor)
        .Field("_labelMaterial", &ButtonColors::_labelMaterial);
}

} // namespace Vellgate::UI::Core
