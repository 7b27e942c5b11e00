/*
 * Holds what the overlay transitions share: the UI system lookup, common to all instances, and the
 * element's colour component, which Validate looks up and stores for a later Animate.
 */
#include "ui/core/OverlayTransition.h"

#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/IUISystem.h"
#include "ui/core/OverlayTransitionColor.h"

namespace Vellgate::UI::Core {

ViewService<IUISystem> OverlayTransition::_uiSystem;

namespace {
const std::shared_ptr<Vellgate::Core::Logging::Log>& log() {
    static const auto instance = Vellgate::Core::Logging::Log::Create("OverlayTransition");
    return instance;
}
} // namespace

bool OverlayTransition::Validate(Engine::RectTransform& rectTransform) {
    // Stored even when null, so a failed validation also clears the component found for an earlier
    // element.
    _transitionColor = rectTransform.sceneObject()->GetComponent<OverlayTransitionColor>();
    if (!_transitionColor)
        log()->Warning("No OverlayTransitionColor component found on object " + rectTransform.sceneObject()->name());
    return _transitionColor != nullptr;
}

void OverlayTransition::Reflect(Engine::TypeBuilder<OverlayTransition>& t) {
    t.Name("OverlayTransition").Base<BaseTransition>();
}

} // namespace Vellgate::UI::Core
