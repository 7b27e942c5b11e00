#pragma once
// Draws a camera once, at once, into the part of the screen a UI element
// covers, clipped by an optional mask element and by the screen edges
// without squeezing the picture: the projection is cut to the visible part
// of the element's full, unclipped frustum.
//
// Rectangles are in viewport units (fractions of the screen, origin bottom
// left). Elements of an overlay canvas (the UI root's) are measured by
// their world corners, which are screen pixels there; those of a camera
// canvas through the UI camera. The camera's viewport becomes the visible part, less 0.0001 of
// width and height; an element wholly off screen, or a visible part less
// than a pixel, keeps that viewport and draws nothing.
//
// NoPerspectiveRectProjection: the off-centre frustum of the camera's near
// and far planes whose unclipped extent is h = n tan(fov / 2) A, widened
// along the longer side by the aspect A, with the four cut fractions taken
// off its sides.

#include "engine/base/Math.h"
#include "engine/base/Rect.h"

namespace Engine {
class Camera;
class RectTransform;
} // namespace Engine

namespace Vellgate::Rendering {

class ManualRendering {
public:
    // rootCanvasTransform is required; maskTransform may be null. Returns
    // whether the camera was drawn.
    static bool RenderToRectTransform(Engine::Camera& renderingCamera, const Engine::Camera& uiCamera,
                                      const Engine::RectTransform& rootCanvasTransform,
                                      const Engine::RectTransform& rectTransform,
                                      const Engine::RectTransform* maskTransform);
    // The same with the element's rectangle, its mask's and the aspect of
    // its own local rectangle already known.
    static bool RenderToViewportRect(Engine::Camera& renderingCamera, float fullRectAspect, Engine::Rect elementRect,
                                     const Engine::Rect* maskRect);
    static Engine::Matrix4x4 NoPerspectiveRectProjection(const Engine::Camera& camera, float fullRectAspect,
                                                         float underLeft, float overRight, float underBottom,
                                                         float overTop);
};

} // namespace Vellgate::Rendering
