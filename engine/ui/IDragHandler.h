#pragma once

namespace Engine {

struct PointerEventData;

// A component that takes the event system's Drag events for the graphic
// it sits on or under (the nearest such component up from the hit wins).
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

} // namespace Engine
