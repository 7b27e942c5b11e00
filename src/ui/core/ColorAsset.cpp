/*
 * Registers the palette colour's single stored value with the reflection system by name.
 */
#include "ui/core/ColorAsset.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Core {

void ColorAsset::Reflect(Engine::TypeBuilder<ColorAsset>& t) {
    t.Name("ColorAsset").Field("_value", &ColorAsset::_value);
}

} // namespace Vellgate::UI::Core
