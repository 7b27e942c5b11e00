/*
 * Starts a drag once the pointer has travelled far enough, then sends the same event on as a drag
 * move unless it is a release.
 */
#include "engine/ui/PointerDragModule.h"

#include "engine/ui/PointerEventData.h"

namespace Engine {

void PointerDragModule::DefaultProcessDrag(PointerDrag& drag, int pixelDragThreshold) {
    PointerEventData& d = drag.data();
    if (!drag.dragTarget()) return;
    if (!d.dragging) {
        const Vector2 travel = d.position - d.pressPosition;
        const float threshold = static_cast<float>(pixelDragThreshold);
        // With a threshold of 10, a travel of (6, 8) compares 100 with 100 and starts the drag.
        if (glm::dot(travel, travel) < threshold * threshold) return;
        d.eligibleForClick = false;
        drag.BeginDrag();
    }
    if (!drag.isRelease() && drag.moved()) drag.Drag();
}

} // namespace Engine
