#pragma once

namespace Engine {

struct PointerEventData;

// A component that takes the event system's BeginDrag events for the graphic
// it sits on or under (the nearest such component up from the hit wins).
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

} // namespace Engine
