#pragma once

namespace Engine {

struct PointerEventData;

// A component that takes the event system's EndDrag events for the graphic
// it sits on or under (the nearest such component up from the hit wins).
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

} // namespace Engine
