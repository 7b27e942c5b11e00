#pragma once
// Turns the frame's pointer input into UI events, in the pointer-events
// phase: for each pointer event of the input snapshot, in order, a press
// (to the nearest IPointerDownHandler up from the topmost raycast graphic
// under it), the start of a drag once the pointer is pixelDragThreshold
// pixels from its press position, each drag move, the end of the drag, the
// release (to the object that took the press) and a click (when no drag
// began and the release lands on the same click handler as the press).
// When a drag starts and what it does to the press is the business of the
// PointerDragModule on the event system's object, if it has one.
//
// Raycasts look at root screen-space canvases, highest sortingOrder
// first, and within one at the last-drawn graphic with raycastTarget whose
// rectangle holds the point, under no canvas group that blocks nothing.
//
// While disabled (the game blocks input this way) nothing is delivered and
// pointers pressed meanwhile are ignored until they are released. Objects
// held across frames are handles: a destroyed one just gets nothing more.
// Exceptions from handlers are logged to the Console; the others still run.
// Nothing here throws.

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEventData.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Graphic;

class EventSystem : public Behaviour {
public:
    EventSystem() = default;
    EventSystem(const EventSystem& other);
    ~EventSystem() override;

    // The most recently enabled event system, or null.
    static EventSystem* current();

    int pixelDragThreshold() const { return _pixelDragThreshold; }
    void setPixelDragThreshold(int value) { _pixelDragThreshold = value < 0 ? 0 : value; }
    // Whether the pointer is being dragged (false for unknown pointers).
    bool IsPointerDragging(int pointerId) const;

    // The topmost raycast target under a screen point, or null.
    static Graphic* Raycast(Vector2 screenPoint);

    // One frame's work; the phase hook calls it.
    void Process();

    std::unique_ptr<Component> Clone() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pointer {
        PointerEventData data;
        Handle<SceneObject> press;
        Handle<SceneObject> drag;
        Handle<SceneObject> click;
    };
    class PointerActions;
    Pointer* Find(int pointerId);

    int _pixelDragThreshold = 10;
    std::uint64_t _hook = 0;
    std::vector<Pointer> _pointers;
};

} // namespace Engine
