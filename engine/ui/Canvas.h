#pragma once
// The root of a tree of canvas elements. A root canvas in a screen-space
// mode drives its own RectTransform from the screen: its size is the screen
// (or, in ScreenSpaceCamera mode, the camera's pixel rect) divided by
// scaleFactor and its scale is scaleFactor, so one canvas unit is
// scaleFactor pixels. Overlay canvases sit with their centre at the
// screen's centre, so world x and y of their elements are pixels; camera
// canvases sit planeDistance in front of worldCamera and fill its view
// (without a camera they behave as overlays). World-space canvases and
// canvases nested in another canvas are left where they are.
//
// The layout is refreshed in the frame's layout phase while the canvas is
// enabled and a FrameLoop runs, and at once by UpdateLayout.
//
// Disabling the canvas (setEnabled) stops its drawing and its hit-testing
// while its objects stay active.
//
// Drawing: an enabled root canvas in a screen-space mode is an overlay of
// the running RenderPipeline, drawn by sortingOrder over every camera: its
// graphics in hierarchy order (parents before children, components in
// order), skipping inactive objects. ScreenToCanvas/CanvasToScreen convert
// between world points of its elements and screen pixels. Nothing here
// throws; the object must have a RectTransform (see RectTransform::Create)
// for the canvas to drive anything. Switching the canvas's own enabled flag
// tells the ICanvasHierarchyListeners at and below it.

#include "engine/base/Math.h"
#include "engine/render/IOverlaySource.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RenderMode.h"

#include <cstdint>

namespace Engine {

template <class T>
class TypeBuilder;

class Camera;
class RectTransform;

class Canvas : public Behaviour, public IOverlaySource {
public:
    Canvas() = default;
    Canvas(const Canvas& other);
    ~Canvas() override;

    RenderMode renderMode() const { return _renderMode; }
    void setRenderMode(RenderMode value) { _renderMode = value; }
    float scaleFactor() const { return _scaleFactor; }
    // Values that are not finite and > 0 are ignored (a zero scale would
    // make an infinite canvas).
    void setScaleFactor(float value);
    Camera* worldCamera() const { return _worldCamera; }
    void setWorldCamera(Camera* value) { _worldCamera = value; }
    float planeDistance() const { return _planeDistance; }
    void setPlaneDistance(float value) { _planeDistance = value; }
    int sortingOrder() const { return _sortingOrder; }
    void setSortingOrder(int value) { _sortingOrder = value; }

    // No canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    RectTransform* rectTransform() const;

    void UpdateLayout();

    // Screen pixels of a world point of this canvas's elements.
    Vector2 WorldToScreenPoint(Vector3 world) const;
    bool drawsAsOverlay() const;

    int overlayOrder() const override { return _sortingOrder; }
    int overlayId() const override { return instanceId(); }
    void AppendOverlay(DrawList& list) override;

    std::unique_ptr<Component> Clone() const override;
    static void Reflect(TypeBuilder<Canvas>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    // Disabled by its own switch (not by its object going inactive).
    bool _switchedOff = false;
    float _scaleFactor = 1.0f;
    Camera* _worldCamera = nullptr;
    float _planeDistance = 100.0f;
    int _sortingOrder = 0;
    std::uint64_t _layoutHook = 0;
};

} // namespace Engine
