#pragma once

namespace Engine {

struct PointerEventData;

// A component that takes the event system's PointerUp events for the graphic
// it sits on or under (the nearest such component up from the hit wins).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

} // namespace Engine
