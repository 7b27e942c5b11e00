/*
 * Turns a pointer's travel since its press into drag steps, using this module's own thresholds and
 * ignoring the one passed in.
 */
#include "run/input/CustomStandaloneInputModule.h"

#include "engine/ui/PointerEventData.h"

namespace Vellgate::Run::Input {

void CustomStandaloneInputModule::ProcessDrag(Engine::PointerDrag& drag, int eventSystemDragThreshold) {
    (void)eventSystemDragThreshold;
    Engine::PointerEventData& d = drag.data();
    if (!drag.moved() || !drag.dragTarget()) return;
    const Engine::Vector2 travel = d.position - d.pressPosition;
    const float squared = glm::dot(travel, travel);
    if (!d.dragging) {
        if (squared < _pixelDragThreshold * _pixelDragThreshold) return;
        drag.BeginDrag();
    }
    if (drag.pressTarget() != drag.dragTarget() && squared >= _pixelDragClickThreshold * _pixelDragClickThreshold)
        drag.ReleasePress();
    // A release may still begin the drag or free the press above, but it sends no further drag
    // step.
    if (!drag.isRelease()) drag.Drag();
}

} // namespace Vellgate::Run::Input
