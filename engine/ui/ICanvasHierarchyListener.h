#pragma once
// A component told when a canvas above it (or on its own object) is
// switched on or off by its enabled flag, so it can follow whether its
// part of the canvas can be seen. Only active and enabled listeners are
// told; activating or deactivating objects reaches them through their own
// OnEnable and OnDisable instead.

namespace Engine {

class ICanvasHierarchyListener {
public:
    virtual ~ICanvasHierarchyListener() = default;
    virtual void OnCanvasHierarchyChanged() = 0;
};

} // namespace Engine
