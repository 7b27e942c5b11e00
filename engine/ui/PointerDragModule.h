#pragma once
// How a pressed pointer that moves becomes a drag: the event system hands
// each pointer move and release to the PointerDragModule on its own object
// (or, without one, to the default below). Derive from it to change when a
// drag starts or a press stops being a click.
//
// Default: when the pointer has a drag target and moved, the drag starts
// once it is the event system's pixelDragThreshold from its press position
// (squared lengths compared, so exactly the threshold counts), which ends
// the press's chance of a click; every later move is a drag movement.

#include "engine/scene/Behaviour.h"

namespace Engine {

class SceneObject;
struct PointerEventData;

// What a module may do with the pointer it is given.
class PointerDrag {
public:
    virtual ~PointerDrag() = default;
    virtual PointerEventData& data() = 0;
    // The pointer moved in this event (a release may come without a move).
    virtual bool moved() const = 0;
    virtual bool isRelease() const = 0;
    virtual SceneObject* pressTarget() const = 0;
    virtual SceneObject* dragTarget() const = 0;
    // Sends the start of a drag to the drag target; the pointer is dragging.
    virtual void BeginDrag() = 0;
    // Sends the drag movement to the drag target.
    virtual void Drag() = 0;
    // Sends a release to the press target; the press can no longer become a
    // click and has no press target any more.
    virtual void ReleasePress() = 0;
};

class PointerDragModule : public Behaviour {
public:
    ~PointerDragModule() override = default;

    // The default for an event system with that drag threshold.
    static void DefaultProcessDrag(PointerDrag& drag, int pixelDragThreshold);

    virtual void ProcessDrag(PointerDrag& drag, int eventSystemDragThreshold) {
        DefaultProcessDrag(drag, eventSystemDragThreshold);
    }
};

} // namespace Engine
