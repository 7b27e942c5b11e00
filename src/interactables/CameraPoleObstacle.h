#pragma once
// A surveillance camera on a pole that turns towards the runner and
// becomes enraged near it. Each physics step after the first one of a pass
// it enrages while the runner is closer than _enragedDistance (when
// _enragedByDistance), turns its root towards the runner in the horizontal
// plane (a blend by the engine's frame time × _cameraUpdateSpeed, not the
// game-time step) and points its body at the runner plus
// _characterLookOffset, turned by _cameraBodyRotationOffset. Becoming
// enraged shows _enragedObjects and plays _enrageAudio when the runner is
// within 2 units across. The enrage-camera trigger result also drives
// SetEnraged.
//
// The runner comes from the provider InitializeType was given (the one the
// blob shadows use); without a runner the pole stands still.

#include "engine/base/Math.h"
#include "interactables/Obstacle.h"
#include "interactables/ObstacleSound.h"

#include <functional>
#include <string>
#include <vector>

namespace Vellgate::Interactables {

class CameraPoleObstacle : public Obstacle {
public:
    // How far across the runner may be for the enrage sound.
    static constexpr float EnrageAudioLaneDistance = 2.0f;

    CameraPoleObstacle() = default;
    CameraPoleObstacle(const CameraPoleObstacle&) = default;

    static void InitializeType(std::function<Engine::Transform*()> runnerTransform);

    bool needsUpdate() const override { return enabled() && sceneObject()->activeInHierarchy(); }
    void OnChunkEntered() override {}

    void SetEnraged(bool enraged);
    bool isEnraged() const { return _isEnraged; }
    bool enrageSoundPlaying() const { return _enrageAudioInstance.isPlaying(); }

    Engine::Transform* _cameraRoot = nullptr;
    Engine::Transform* _cameraBody = nullptr;
    Engine::Vector3 _cameraBodyRotationOffset{0.0f};
    Engine::Vector3 _characterLookOffset{0.0f, 1.0f, 0.0f};
    float _cameraUpdateSpeed = 5.0f;
    bool _enragedByDistance = true;
    float _enragedDistance = 10.0f;
    std::vector<Engine::SceneObject*> _enragedObjects;
    std::string _enrageAudio;

    static void Reflect(Engine::TypeBuilder<CameraPoleObstacle>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnInit(Run::Character::ICharacter* initCharacter) override;
    void OnUpdate(float dt, bool asLevelProgress) override;
    void OnCloned(const Engine::CloneMap& map) override;
    bool AcceptsAnyModelRoot() const override { return true; }

private:
    bool _isEnraged = false;
    bool _firstUpdate = true;
    Engine::Quaternion _cameraBodyRotationOffsetQuaternion{1.0f, 0.0f, 0.0f, 0.0f};
    ObstacleSound _enrageAudioInstance;
};

} // namespace Vellgate::Interactables
