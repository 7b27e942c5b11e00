#pragma once
// An oncoming train: placed like a SimpleMovingObstacle (the meeting point
// followed from the runner's position each physics step), with random
// looks from the release's train meshes at every DoInit and its collider
// shortened to _trainLength / (factor + 1) from its back. In the death
// state it drives on at full game speed.
//
// The passing sound: the first time in a pass (OnChunkEntered starts one)
// that the model is less than PassingAhead in front of the runner, one draw
// of 0..2 decides; on 2 it plays, unless it already plays or the runner is
// PassingAudibleDistance or farther away. So about one pass in three is
// heard. The headlight warning below it (optional) is set up with the
// runner at DoInit and cleaned up when the chunk goes.

#include "engine/base/Math.h"
#include "interactables/Obstacle.h"
#include "interactables/ObstacleSound.h"
#include "interactables/ObstacleWarningLight.h"

#include <string>
#include <vector>

namespace Engine {
class BoxCollider;
class MeshRenderer;
} // namespace Engine

namespace Vellgate::Interactables {

class SimpleTrainObstacle : public Obstacle {
public:
    static constexpr float MinAudioDistance = ObstacleSound::MinAudioDistance;
    static constexpr float PassingAhead = 3.0f;
    static constexpr float PassingAudibleDistance = 7.5f;

    SimpleTrainObstacle() = default;
    SimpleTrainObstacle(const SimpleTrainObstacle& other) = default;

    bool needsUpdate() const override { return _speedFactor > 0.0f; }
    void OnChunkEntered() override { _hasPassed = false; }

    bool hasPassed() const { return _hasPassed; }
    bool passingSoundPlaying() const { return _passingAudioInstance.isPlaying(); }
    Engine::Behaviour* flashWarning() const { return _flashWarning.light(); }

    float _speedFactor = 1.0f;
    Engine::MeshRenderer* _locomotiveMeshFilter = nullptr;
    std::vector<Engine::MeshRenderer*> _cartMeshFilters;
    Engine::MeshRenderer* _rampMeshFilter = nullptr;
    Engine::BoxCollider* _boxCollider = nullptr;
    std::string _audioDefinition;
    std::string _passingAudioDefinition;

    static void Reflect(Engine::TypeBuilder<SimpleTrainObstacle>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const Engine::CloneMap& map) override;
    void OnInit(Run::Character::ICharacter* initCharacter) override;
    void OnUpdate(float dt, bool asLevelProgress) override;
    void OnDemolish(bool usingPhysics) override;
    void OnChunkDespawned() override;

private:
    void Place();

    bool _hasPassed = false;
    Engine::Vector3 _meetCharacterLocalPosition{0.0f};
    ObstacleSound _audioInstance;
    ObstacleSound _passingAudioInstance;
    float _trainLength = 0.0f;
    bool _stopMoving = false;
    ObstacleWarningLight _flashWarning;
};

} // namespace Vellgate::Interactables
