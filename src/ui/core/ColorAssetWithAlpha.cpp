/*
 * Works the colour out anew on each read, so a later change of the asset or of _alpha shows at
 * once. An opaque red asset with _alpha 0.5 gives (1, 0, 0, 0.5).
 */
#include "ui/core/ColorAssetWithAlpha.h"

#include "core/util/MiscExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/core/ColorAsset.h"

namespace Vellgate::UI::Core {

Engine::Color ColorAssetWithAlpha::value() const {
    if (!_colorAsset) return Engine::Color(0, 0, 0, 0);
    return Vellgate::Core::Util::MiscExtensions::WithAlpha(_colorAsset->value(), _alpha);
}

void ColorAssetWithAlpha::Reflect(Engine::TypeBuilder<ColorAssetWithAlpha>& t) {
    t.Name("ColorAssetWithAlpha")
        .Field("_colorAsset", &ColorAssetWithAlpha::_colorAsset)
        .Field("_alpha", &ColorAssetWithAlpha::_alpha);
}

} // namespace Vellgate::UI::Core
