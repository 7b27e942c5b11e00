/*
 * Registers the overlay colour under the name _overlayColor, so that reflection can reach it on
 * the component.
 */
#include "ui/core/OverlayTransitionColor.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Core {

void OverlayTransitionColor::Reflect(Engine::TypeBuilder<OverlayTransitionColor>& t) {
    t.Name("OverlayTransitionColor")
        .Base<Engine::Behaviour>()
        .Field("_overlayColor", &OverlayTransitionColor::_overlayColor);
}

} // namespace Vellgate::UI::Core
