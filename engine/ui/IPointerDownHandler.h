#pragma once

namespace Engine {

struct PointerEventData;

// A component that takes the event system's PointerDown events for the graphic
// it sits on or under (the nearest such component up from the hit wins).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

} // namespace Engine
