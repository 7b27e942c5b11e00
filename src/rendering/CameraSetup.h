#pragma once
// The designer's camera on a scene object: content places this component
// with the camera's figures, and it owns the engine camera of its object
// (made when it wakes, or the one already there), which it configures once
// and switches with its own enabled state, so turning a game camera off
// (the host's SetMainCameraActive) stops it drawing.
//
// cullingMask is the layer bit mask as a signed number (-1: every layer).
//
// worldLookFrom: the camera whose world look this one wears, so a second
// view of the world (the menu's) is drawn as the run camera draws it. Just
// before this camera culls it takes that camera's clearing and background
// (the theme's backdrop), far clip and per-layer cull distances (the
// graphics quality's) and, onto the grading on its own object, that
// camera's colour grading (lookups, blend, switch). Its own pose, field of
// view, depth and culling mask stay. Null: the figures above are its own.

#include "engine/base/Color.h"
#include "engine/base/Subscription.h"
#include "engine/render/CameraClearFlags.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Camera;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Rendering {

class CameraSetup : public Engine::Behaviour {
public:
    CameraSetup() = default;
    // A copy carries the figures; it makes its own engine camera.
    CameraSetup(const CameraSetup& other);
    void OnCloned(const Engine::CloneMap& map) override;

    bool _orthographic = false;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    float _depth = 0.0f;
    int _cullingMask = -1;
    Engine::CameraClearFlags _clearFlags = Engine::CameraClearFlags::Skybox;
    Engine::Color _backgroundColor{0.192157f, 0.301961f, 0.47451f, 0.0f};
    CameraSetup* _worldLookFrom = nullptr;

    // Null before the component woke.
    Engine::Camera* camera() const { return _camera; }

    static void Reflect(Engine::TypeBuilder<CameraSetup>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnDestroy() override;

private:
    Engine::Camera* EnsureCamera();
    void WearWorldLook(Engine::Camera& camera) const;

    Engine::Camera* _camera = nullptr;
    Engine::Subscription _preCull;
};

} // namespace Vellgate::Rendering
