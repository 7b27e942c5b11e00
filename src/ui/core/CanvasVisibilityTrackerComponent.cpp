/*
 * Passes the visibility found by the base class on to the enabled switch of one component; without
 * a component nothing happens.
 */
#include "ui/core/CanvasVisibilityTrackerComponent.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"

namespace Vellgate::UI::Core {

void CanvasVisibilityTrackerComponent::SetTrackObjectActive(bool active) {
    if (_trackComponent) _trackComponent->setEnabled(active);
}

std::unique_ptr<Engine::Component> CanvasVisibilityTrackerComponent::Clone() const {
    return std::unique_ptr<Engine::Component>(new CanvasVisibilityTrackerComponent(*this));
}

void CanvasVisibilityTrackerComponent::OnCloned(const Engine::CloneMap& map) {
    // The base goes first, then the pointer is mapped; otherwise the copy would go on switching
    // the component of the object it was copied from.
    CanvasVisibilityTracker::OnCloned(map);
    _trackComponent = map.Map(_trackComponent);
}

void CanvasVisibilityTrackerComponent::Reflect(Engine::TypeBuilder<CanvasVisibilityTrackerComponent>& t) {
    t.Name("CanvasVisibilityTrackerComponent")
        .Base<Engine::Behaviour>()
        .Field("_trackComponent", &CanvasVisibilityTrackerComponent::_trackComponent);
}

} // namespace Vellgate::UI::Core
