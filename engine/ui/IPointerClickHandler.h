#pragma once

namespace Engine {

struct PointerEventData;

// A component that takes the event system's PointerClick events for the graphic
// it sits on or under (the nearest such component up from the hit wins).
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

} // namespace Engine
