#pragma once
// A drone on a drone-ride pickup line: moving (|_speedFactor| above 0.01,
// towards the ride at that multiple of the game speed) or hovering (its
// hover animators on, the static materials, the glow shrunk to
// HoverGlowScale). On the line, which has no level progress, a moving drone
// flies along its own backward axis every update; with progress it is
// placed like an oncoming vehicle (the meeting point taken at DoInit).
//
// Hit by the ridden drone (a demolition): colliders off, the explosion
// shown, its sounds stopped; without a running shield the game time drops
// to 0 and recovers over _slowDownDuration along _slowdownCurve; the screen
// flashes for _whiteFlashDuration; _delayUntilDestroy seconds later
// (scaled engine time) the model is hidden. It keeps flying until then and
// raises no onDemolished. The next DoInit restores it.
//
// A moving drone's headlight warning (the first FlashWarning below it,
// through the moving obstacles' effects) is set up with the runner at each
// DoInit and cleaned up when the chunk goes; a hovering drone's light is
// off with its flashing light.
//
// Without the run's contexts it neither moves nor slows the game down.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "interactables/Obstacle.h"
#include "interactables/ObstacleSound.h"
#include "interactables/ObstacleWarningLight.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Behaviour;
class BoxCollider;
class MeshRenderer;
} // namespace Engine

namespace Vellgate::Interactables {

class IDroneRideDroneContext;
class ObstacleMaterial;

class DroneRideDroneObstacle : public Obstacle {
public:
    static constexpr float MinAudioDistance = ObstacleSound::MinAudioDistance;
    static constexpr float HoverGlowScale = 0.17f;
    static constexpr float MovingThreshold = 0.01f;
    static constexpr float PassingDistance = 3.0f;
    static constexpr float PassingSoundDistance = 7.5f;

    DroneRideDroneObstacle() = default;
    DroneRideDroneObstacle(const DroneRideDroneObstacle& other) = default;

    bool isMoving() const;
    bool needsUpdate() const override { return isMoving(); }
    void OnChunkEntered() override { _hasPassed = false; }
    bool hasPassed() const { return _hasPassed; }
    // Null before the first DoInit or without a warning below the drone.
    Engine::Behaviour* headlightFlash() const { return _headlightFlash.light(); }

    // The class-wide provider of the run's context (the composition root's).
    static void InitializeType(std::function<IDroneRideDroneContext*()> provider);
    static void ResetTypeForTests() { InitializeType({}); }

    Engine::SceneObject* _particleExplosion = nullptr;
    float _delayUntilDestroy = 1.0f;
    std::vector<Engine::Behaviour*> _hoverAnimators;
    float _speedFactor = 1.0f;
    Engine::BoxCollider* _scalingBoxCollider = nullptr;
    std::vector<Engine::BoxCollider*> _nonScalingBoxColliders;
    std::string _audioDefinition;
    std::string _passingAudioDefinition;
    Engine::SceneObject* _flashingLight = nullptr;
    Engine::SceneObject* _lens = nullptr;
    Engine::SceneObject* _glow = nullptr;
    const ObstacleMaterial* _freightStaticMaterial = nullptr;
    const ObstacleMaterial* _freightMovingMaterial = nullptr;
    Engine::MeshRenderer* _freightRenderer = nullptr;
    const ObstacleMaterial* _freightBoxStaticMaterial = nullptr;
    Engine::MeshRenderer* _freightBoxRenderer = nullptr;
    const ObstacleMaterial* _droneStaticMaterial = nullptr;
    const ObstacleMaterial* _droneMovingMaterial = nullptr;
    Engine::MeshRenderer* _droneRenderer = nullptr;
    std::vector<Engine::SceneObject*> _activeIfStatic;
    std::vector<Engine::SceneObject*> _activeIfMoving;
    Engine::AnimationCurve _slowdownCurve;
    float _slowDownDuration = 0.5f;
    float _whiteFlashDuration = 0.4f;

    static void Reflect(Engine::TypeBuilder<DroneRideDroneObstacle>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;
    void OnInit(Run::Character::ICharacter* initCharacter) override;
    void OnUpdate(float dt, bool asLevelProgress) override;
    void OnDemolish(bool usingPhysics) override;
    void OnChunkDespawned() override;

private:
    static std::function<IDroneRideDroneContext*()>& Provider();
    void Place();
    Engine::Routine HideAfterDelay();

    bool _hasPassed = false;
    Engine::Vector3 _meetCharacterLocalPosition{0.0f};
    ObstacleSound _audioInstance;
    ObstacleSound _passingAudioInstance;
    float _modelLength = 0.0f;
    ObstacleWarningLight _headlightFlash;
};

} // namespace Vellgate::Interactables
