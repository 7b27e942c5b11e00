#pragma once

namespace Engine {

class DrawList;

// Something drawn over every camera's picture (a root canvas): the render
// phase asks each source, by overlayOrder() and then instance id, to append
// its quads after the cameras are done.
class IOverlaySource {
public:
    virtual ~IOverlaySource() = default;
    virtual int overlayOrder() const = 0;
    virtual int overlayId() const = 0;
    virtual void AppendOverlay(DrawList& list) = 0;
};

} // namespace Engine
