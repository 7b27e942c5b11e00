#pragma once
// One pointer as the event system reports it to handlers: where it was
// pressed and is now (screen pixels from the bottom-left corner), how far
// it moved since the last event, and who took its press and drag.

#include "engine/base/Math.h"

namespace Engine {

class SceneObject;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0.0f, 0.0f};
    Vector2 pressPosition{0.0f, 0.0f};
    Vector2 delta{0.0f, 0.0f};
    bool dragging = false;
    // Still a click when released: false once a drag began.
    bool eligibleForClick = false;
    // The object under the press (the topmost raycast graphic's object).
    SceneObject* pointerPressRaycast = nullptr;
    // The objects that took the press and the drag, or null.
    SceneObject* pointerPress = nullptr;
    SceneObject* pointerDrag = nullptr;
};

} // namespace Engine
