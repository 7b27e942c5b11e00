/*
 * Registers the four margins under their field names for reflection; the horizontal and vertical
 * sums are computed from them, so they are left out.
 */
#include "ui/core/LayoutPadding.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Core {

void LayoutPadding::Reflect(Engine::TypeBuilder<LayoutPadding>& t) {
    t.Name("LayoutPadding")
        .Field("left", &LayoutPadding::left)
        .Field("right", &LayoutPadding::right)
        .Field("top", &LayoutPadding::top)
        .Field("bottom", &LayoutPadding::bottom);
}

} // namespace Vellgate::UI::Core
