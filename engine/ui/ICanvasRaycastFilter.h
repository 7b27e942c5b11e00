#pragma once
// A component that narrows where its element takes rays: the event system
// asks every enabled filter on a hit graphic's object whether the screen
// point really counts (the camera is the canvas's event camera, null for
// overlay canvases), and a false answer lets the ray go on to what lies
// below.

#include "engine/base/Math.h"

namespace Engine {

class Camera;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) = 0;
};

} // namespace Engine
