/*
 * Renders a camera into the screen area of a UI element. RenderToRectTransform measures the
 * element and its optional mask in viewport units and passes them to RenderToViewportRect, which
 * works out how much of each side is hidden, narrows the camera's viewport to the rest and cuts
 * the projection by the same fractions. Viewport and projection have to be cut alike: narrowing
 * only the viewport would squeeze the whole picture into the visible part. Both stay set on the
 * camera afterwards.
 */
#include "rendering/cameras/ManualRendering.h"

#include "core/util/UIWidgetExtensions.h"
#include "engine/base/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::Rendering {

namespace {

// An overlay canvas (or a camera canvas without its camera) puts its
// elements' world x and y on screen pixels: the UI camera does not see it.
bool DrawnAsOverlay(const Engine::RectTransform& root) {
    const auto* canvas = root.sceneObject()->GetComponent<Engine::Canvas>();
    // A root without a canvas counts as overlay too, so its elements' world corners are read as
    // pixels.
    return !canvas || canvas->renderMode() == Engine::RenderMode::ScreenSpaceOverlay ||
           (canvas->renderMode() == Engine::RenderMode::ScreenSpaceCamera && !canvas->worldCamera());
}

Engine::Rect ViewportRectOf(const Engine::RectTransform& element, const Engine::Camera& uiCamera,
                            const Engine::RectTransform& root) {
    if (DrawnAsOverlay(root)) {
        const auto corners = element.GetWorldCorners();
        // Taking the extremes of the four corners gives a rotated element its enclosing upright
        // box, whatever the order of the corners.
        float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
        for (const Engine::Vector3& c : corners) {
            xMin = std::min(xMin, c.x);
            xMax = std::max(xMax, c.x);
            yMin = std::min(yMin, c.y);
            yMax = std::max(yMax, c.y);
        }
        // On a screen 1920 wide, corners from x 480 to 960 give x 0.25 and width 0.25.
        const float w = static_cast<float>(Engine::Screen::width());
        const float h = static_cast<float>(Engine::Screen::height());
        return {xMin / w, yMin / h, (xMax - xMin) / w, (yMax - yMin) / h};
    }
    const Engine::Rect canvas = root.rect();
    return Core::Util::UIWidgetExtensions::ScreenSpaceToCanvasSpace(
        Core::Util::UIWidgetExtensions::ScreenSpaceRect(element, uiCamera, root), {canvas.width, canvas.height});
}

} // namespace

bool ManualRendering::RenderToRectTransform(Engine::Camera& renderingCamera, const Engine::Camera& uiCamera,
                                            const Engine::RectTransform& rootCanvasTransform,
                                            const Engine::RectTransform& rectTransform,
                                            const Engine::RectTransform* maskTransform) {
    const Engine::Rect local = rectTransform.rect();
    // The aspect comes from the local rectangle because viewport fractions are relative to the
    // screen's own shape: a 200 by 100 element has aspect 2 on every screen. Zero height falls
    // back to 1 instead of dividing by zero.
    const float aspect = local.height != 0.0f ? local.width / local.height : 1.0f;
    const Engine::Rect r = ViewportRectOf(rectTransform, uiCamera, rootCanvasTransform);
    if (!maskTransform) return RenderToViewportRect(renderingCamera, aspect, r, nullptr);
    const Engine::Rect m = ViewportRectOf(*maskTransform, uiCamera, rootCanvasTransform);
    return RenderToViewportRect(renderingCamera, aspect, r, &m);
}

bool ManualRendering::RenderToViewportRect(Engine::Camera& renderingCamera, float fullRectAspect, Engine::Rect r,
                                           const Engine::Rect* mask) {
    // The cuts are the hidden widths and heights at each side, in viewport units and never
    // negative.
    float cutLeft = 0.0f, cutBottom = 0.0f, cutRight = 0.0f, cutTop = 0.0f;
    Engine::Vector2 origin{r.x, r.y};
    if (mask) {
        const Engine::Rect& m = *mask;
        cutLeft = std::max(0.0f, m.xMin() - r.xMin());
        cutBottom = std::max(0.0f, m.yMin() - r.yMin());
        cutRight = std::max(0.0f, r.xMax() - m.xMax());
        cutTop = std::max(0.0f, r.yMax() - m.yMax());
        origin = {std::clamp(r.x, m.xMin(), m.xMax()), std::clamp(r.y, m.yMin(), m.yMax())};
    }
    // Mask and screen cuts are measured from the same element edge, so the larger one wins; adding
    // them would count the overlap twice.
    cutLeft = std::max(cutLeft, -r.xMin());
    cutBottom = std::max(cutBottom, -r.yMin());
    cutRight = std::max(cutRight, r.xMax() - 1.0f);
    cutTop = std::max(cutTop, r.yMax() - 1.0f);

    // Example: x -0.2 and width 0.5 give cutLeft 0.2, so the viewport starts at 0 with width
    // 0.2999, and the projection loses 0.2 / 0.5 = 0.4 of its width on the left.
    const Engine::Rect viewport{std::clamp(origin.x, 0.0f, 1.0f), std::clamp(origin.y, 0.0f, 1.0f),
                                r.width - (cutLeft + cutRight) - 0.0001f, r.height - (cutBottom + cutTop) - 0.0001f};
    renderingCamera.setRect(viewport);
    const float screenWidth = static_cast<float>(Engine::Screen::width());
    const float screenHeight = static_cast<float>(Engine::Screen::height());
    // Getting past this test also means r.width and r.height are above zero, which the divisions
    // below rely on.
    if (std::floor(viewport.width * screenWidth) <= 0.0f || std::floor(viewport.height * screenHeight) <= 0.0f)
        return false;
    if (r.xMax() <= 0.0f || r.xMin() >= 1.0f || r.yMax() <= 0.0f || r.yMin() >= 1.0f) return false;

    renderingCamera.setProjectionMatrix(NoPerspectiveRectProjection(renderingCamera, fullRectAspect, cutLeft / r.width,
                                                                    cutRight / r.width, cutBottom / r.height,
                                                                    cutTop / r.height));
    renderingCamera.Render();
    return true;
}

Engine::Matrix4x4 ManualRendering::NoPerspectiveRectProjection(const Engine::Camera& camera, float a, float underLeft,
                                                               float overRight, float underBottom, float overTop) {
    const float n = camera.nearClipPlane();
    const float f = camera.farClipPlane();
    // tan((180 - fov) / 2) equals 1 / tan(fov / 2). With n 1, fov 60 and a 2, h is 1 / 1.732 * 2 =
    // 1.155. The aspect must not be zero, as its inverse is taken below.
    const float h = n / std::tan((180.0f - camera.fieldOfView()) * 0.5f * Engine::Deg2Rad) * a;
    // w and ht are half extents with w / ht equal to a: aspect 2 gives w = 2h and ht = h, aspect
    // 0.5 gives w = h and ht = 2h.
    const float w = h + (a > 1.0f ? (a - 1.0f) * h : 0.0f);
    const float inverse = 1.0f / a;
    const float ht = h + (inverse > 1.0f ? (inverse - 1.0f) * h : 0.0f);
    // The full width is 2w, so a cut fraction of 0.25 on the right moves that side from w to 0.5w;
    // the other sides work alike.
    const float right = w * (1.0f - 2.0f * overRight);
    const float left = w * (2.0f * underLeft - 1.0f);
    const float top = ht * (1.0f - 2.0f * overTop);
    const float bottom = ht * (2.0f * underBottom - 1.0f);
    // glm is column-major: m[column][row].
    Engine::Matrix4x4 m(0.0f);
    m[0][0] = 2.0f * n / (right - left);
    // Zero while left and right are cut equally; otherwise it shifts the picture so that the
    // visible part keeps its place in the full frustum.
    m[2][0] = (right + left) / (right - left);
    m[1][1] = 2.0f * n / (top - bottom);
    m[2][1] = (top + bottom) / (top - bottom);
    // These two terms take depth -n to -1 and -f to 1 after the division by w, which the -1 below
    // sets to the negated view depth.
    m[2][2] = -(f + n) / (f - n);
    m[3][2] = -2.0f * f * n / (f - n);
    m[2][3] = -1.0f;
    return m;
}

} // namespace Vellgate::Rendering
