#pragma once
// The parallax skyline behind the track: rings of distant objects, clouds
// and a sun around its own camera, with a gradient background plate. One
// per release's art, made from the release data's template.
//
// Every frame after all movement its camera takes the main camera's
// rotation and field of view and its height times cameraHeightFactor (its
// own x and z stay); the background plate, parented to the skyline camera,
// sits backgroundDistanceToFarPlane in front of its far plane, its height
// shrunk by a factor from 2.0 (pitch 6 degrees or more) to 1.5 (0 or less);
// and every ring turns by rotationSpeed degrees per unit of the main
// camera's forward travel, that travel clamped to maxMovementDelta a frame.
// At run creation the setup moves to the level's origin; at run start it
// measures travel from the main camera's position again, so the rings do
// not jump. Start instantiates the sky plate template under the skyline
// camera and initialises it.
//
// parallaxCamera is the component the camera theme controller switches (the
// skyline camera's); the controller also colours skylineCamera's background
// and writes the backgroundRenderer's gradient.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Camera;
class MeshRenderer;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Rendering {

class CameraCallbacks;
class IWorldRun;
class Skyplate;

class SkylineSetup : public Engine::Behaviour {
public:
    SkylineSetup() = default;
    // A copy of the release's template: designer fields, not the run state.
    SkylineSetup(const SkylineSetup& other);
    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;

    static constexpr float TallCutoff = 1.5f;
    static constexpr float ShortCutoff = 2.0f;
    static constexpr float CutoffUpperThreshold = 6.0f;
    static constexpr float CutoffLowerThreshold = 0.0f;

    struct ParallaxGroup {
        Engine::Transform* _root = nullptr;
        float _distance = 100.0f;
        float _height = -25.0f;
        float _rotationSpeed = 1.0f;
        float _objectScale = 1.0f;

        Engine::Transform* root() const { return _root; }
        float distance() const { return _distance; }
        float height() const { return _height; }
        float rotationSpeed() const { return _rotationSpeed; }
        float objectScale() const { return _objectScale; }
    };

    // Null: the setup is not told of runs and follows only a main camera
    // set by hand.
    static void InitializeType(std::function<IWorldRun*()> worldRun);
    static void ResetTypeForTests();

    Engine::Behaviour* parallaxCamera() const { return _parallaxCamera; }
    void setParallaxCamera(Engine::Behaviour* camera) { _parallaxCamera = camera; }
    Engine::MeshRenderer* backgroundRenderer() const { return _backgroundRenderer; }
    void setBackgroundRenderer(Engine::MeshRenderer* renderer) { _backgroundRenderer = renderer; }
    Engine::Camera* skylineCamera() const { return _skylineCamera; }
    void setSkylineCamera(Engine::Camera* camera) { _skylineCamera = camera; }
    CameraCallbacks* skylineCameraCallbacks() const { return _skylineCameraCallbacks; }
    void setSkylineCameraCallbacks(CameraCallbacks* callbacks) { _skylineCameraCallbacks = callbacks; }
    void setMainCamera(Engine::Camera* camera);
    Skyplate* skyplateInstance() const { return _skyplateInstance; }

    float _cameraHeightFactor = 1.0f;
    float _maxMovementDelta = 1.0f;
    float _backgroundDistanceToFarPlane = 5.0f;
    Engine::Transform* _backgroundTransform = nullptr;
    Skyplate* _skyplate = nullptr;
    std::vector<ParallaxGroup> _groups;

    void SetSkylineBackgroundActive(bool active);
    // The designer's layout of the rings (not called while running).
    void AdjustObjects();
    void AdjustClouds();
    void AdjustSun();

    // The background's height factor at a pitch of the skyline camera.
    static float BackgroundFactor(float pitch);

    static void Reflect(Engine::TypeBuilder<SkylineSetup>& t);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void AdjustBackground();
    void TurnRings();
    void OnRunCreated(Engine::Vector3 levelOrigin);
    void OnRunStarted();
    void Place(const ParallaxGroup& group, bool keepHeight);

    Engine::Behaviour* _parallaxCamera = nullptr;
    Engine::MeshRenderer* _backgroundRenderer = nullptr;
    Engine::Camera* _skylineCamera = nullptr;
    CameraCallbacks* _skylineCameraCallbacks = nullptr;
    Engine::Camera* _mainCamera = nullptr;
    Skyplate* _skyplateInstance = nullptr;
    float _lastMainCameraPosition = 0.0f;
    Engine::Subscription _runCreated;
    Engine::Subscription _runStarted;
};

} // namespace Vellgate::Rendering
