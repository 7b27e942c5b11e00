/*
 * Registers both colours of the pair with the reflection system; either may be null, as they are
 * by default.
 */
#include "ui/core/ColorAssetPair.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/core/ColorAsset.h"

namespace Vellgate::UI::Core {

void ColorAssetPair::Reflect(Engine::TypeBuilder<ColorAssetPair>& t) {
    t.Name("ColorAssetPair").Field("_value1", &ColorAssetPair::_value1).Field("_value2", &ColorAssetPair::_value2);
}

} // namespace Vellgate::UI::Core
