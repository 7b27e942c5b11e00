#pragma once
// A camera on a scene object: the projection (perspective with a vertical
// field of view, or orthographic with a half-height) and the viewport rect
// it draws into, normalised to the screen. Headless nothing is drawn, but
// the point conversions are the same math the window uses, so UI placement
// and hit tests agree between the two builds.
//
// Conventions follow the engine's world: left-handed, the camera looks
// along its transform's forward (+z), y up. Screen points are pixels from
// the bottom-left corner; their z is the distance in front of the camera
// along its forward axis (negative behind it). Viewport points are the same
// in 0..1 of the camera's rect. The pose is the transform's position and
// rotation; its scale is ignored.
//
// A point on the camera's own plane (z == 0) has no perspective projection:
// its x and y come out non-finite, as the division says. Nothing throws.

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera : public Component {
public:
    Camera() = default;

    // The first active camera on an object tagged "MainCamera", or null.
    static Camera* main();

    bool orthographic() const { return _orthographic; }
    void setOrthographic(bool value) { _orthographic = value; }
    // Vertical, in degrees.
    float fieldOfView() const { return _fieldOfView; }
    void setFieldOfView(float value) { _fieldOfView = value; }
    // Half the view's height in world units.
    float orthographicSize() const { return _orthographicSize; }
    void setOrthographicSize(float value) { _orthographicSize = value; }
    float nearClipPlane() const { return _nearClipPlane; }
    void setNearClipPlane(float value) { _nearClipPlane = value; }
    float farClipPlane() const { return _farClipPlane; }
    void setFarClipPlane(float value) { _farClipPlane = value; }
    float depth() const { return _depth; }
    void setDepth(float value) { _depth = value; }
    // The viewport in 0..1 of the screen.
    Rect rect() const { return _rect; }
    void setRect(Rect value) { _rect = value; }

    // The viewport in pixels of the current Screen size.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the pixel rect; 1 for an empty rect.
    float aspect() const;

    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;

    std::unique_ptr<Component> Clone() const override;

private:
    // Half extents of the view plane at distance 1 (perspective) or the
    // view's half extents (orthographic).
    Vector2 HalfExtents() const;

    bool _orthographic = false;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    float _depth = 0.0f;
    Rect _rect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Engine
