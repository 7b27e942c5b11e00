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
// its x and y come out non-finite, as the division says.
//
// Drawing: the render phase takes enabled cameras by depth (then instance
// id) and, per camera, draws the mesh renderers whose layer is in
// cullingMask, whose unbent world bounds meet cullingMatrix's frustum and
// that lie within their layer's cull distance (0: the far clip plane).
// cullingMatrix is projectionMatrix x worldToCameraMatrix unless set (a
// projection override counts; Render() draws once at once); the
// matrices use the usual GPU camera space (looking down -z), which is
// what a culling matrix override is written in.
//
// A behaviour: a disabled camera (or one on an inactive object) draws
// nothing and is not main().
//
// Events, main thread, render phase, each with the camera: preCull() just
// before the camera culls (an override may be set here), preRender() after
// culling, postRender() after its draw list is complete.
//
// Content form ("Camera", RenderContentTypes): its projection, clip planes,
// depth, culling mask (the layer bits as a number), clear flags and
// background colour; cameras of the world keep using the game's camera
// set-up, which owns its camera.
//
// Fails: setLayerCullDistances with a list that is not 32 long throws
// ArgumentError("distances"). Nothing else throws.

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/render/CameraClearFlags.h"
#include "engine/scene/Behaviour.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class RenderTexture;
template <class T>
class TypeBuilder;

class Camera : public Behaviour {
public:
    static constexpr int LayerCount = 32;

    Camera() = default;
    Camera(const Camera& other);

    // The first active and enabled camera on an object tagged "MainCamera",
    // or null.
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

    // Bit n draws layer n.
    std::uint32_t cullingMask() const { return _cullingMask; }
    void setCullingMask(std::uint32_t value) { _cullingMask = value; }
    CameraClearFlags clearFlags() const { return _clearFlags; }
    void setClearFlags(CameraClearFlags value) { _clearFlags = value; }
    const Color& backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(Color value) { _backgroundColor = value; }
    const std::array<float, LayerCount>& layerCullDistances() const { return _layerCullDistances; }
    void setLayerCullDistances(const std::array<float, LayerCount>& value) { _layerCullDistances = value; }
    void setLayerCullDistances(const std::vector<float>& value);

    // Where the camera draws; null: the screen. The render phase hands a
    // camera with a target to the back end as a pass into that texture.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return _targetTexture; }
    void setTargetTexture(std::shared_ptr<RenderTexture> value) { _targetTexture = std::move(value); }
    // Draws this camera now, with its callbacks, into targetTexture or,
    // without one, over the screen in its rect (on the active pipeline's
    // back end); nothing without a pipeline.
    void Render();

    Matrix4x4 worldToCameraMatrix() const;
    // The override when one is set, else the perspective or orthographic
    // projection of the camera's own figures.
    Matrix4x4 projectionMatrix() const;
    void setProjectionMatrix(const Matrix4x4& value);
    void ResetProjectionMatrix() { _projectionMatrixSet = false; }
    bool hasProjectionMatrixOverride() const { return _projectionMatrixSet; }
    Matrix4x4 cullingMatrix() const;
    void setCullingMatrix(const Matrix4x4& value);
    void ResetCullingMatrix() { _cullingMatrixSet = false; }
    bool hasCullingMatrixOverride() const { return _cullingMatrixSet; }

    EventView<Camera&> preCull() { return _preCull.view(); }
    EventView<Camera&> preRender() { return _preRender.view(); }
    EventView<Camera&> postRender() { return _postRender.view(); }
    // Raised by the render phase.
    void NotifyPreCull() { _preCull.Publish(*this); }
    void NotifyPreRender() { _preRender.Publish(*this); }
    void NotifyPostRender() { _postRender.Publish(*this); }

    // The viewport in pixels of the target texture, or without one of the
    // current Screen size.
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
    static void Reflect(TypeBuilder<Camera>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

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
    std::uint32_t _cullingMask = 0xFFFFFFFFu;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _backgroundColor{0.192157f, 0.301961f, 0.47451f, 0.0f};
    std::array<float, LayerCount> _layerCullDistances{};
    Matrix4x4 _cullingMatrix{1.0f};
    bool _cullingMatrixSet = false;
    Matrix4x4 _projectionMatrix{1.0f};
    bool _projectionMatrixSet = false;
    std::shared_ptr<RenderTexture> _targetTexture;
    Event<Camera&> _preCull;
    Event<Camera&> _preRender;
    Event<Camera&> _postRender;
};

} // namespace Engine
