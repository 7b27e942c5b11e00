#pragma once
// An oncoming vehicle. Its model root is placed every physics step from
// the runner's position, _speedFactor times the runner's remaining distance
// beyond the meeting point (the obstacle's own spot, taken at DoInit and
// kept in its parent's space, so it follows the chunk when the level moves
// its origin): the two reach the spot together, and nothing integrates, so
// nothing drifts. A factor of 0 or less never moves.
//
// The scaling collider is shortened to the speed (its front edge at
// _modelLength / (factor + 1)), so a faster vehicle is hit no sooner than
// a standing one would be. A factor at or below -1 would divide by zero or
// flip the box: the collider then keeps its full length.
//
// Once the run stops (the death state) the vehicle drives on by itself; one
// in the runner's lane (within 0.9 across) eases to a stop within
// DeathSlowdownTime, at once from DistanceSlowdownMin or closer; others pass
// at full speed. A demolition stops it until the next DoInit.
//
// The running sound (optional) is made once and fades out to
// MinAudioDistance. Without the run's context the vehicle stands still.
// The headlight warning below it (optional) is set up with the runner at
// DoInit and cleaned up when the chunk goes.

#include "engine/base/Math.h"
#include "interactables/Obstacle.h"
#include "interactables/ObstacleSound.h"
#include "interactables/ObstacleWarningLight.h"
#include "interactables/ProgressSlowdownType.h"

#include <string>
#include <vector>

namespace Engine {
class BoxCollider;
}

namespace Vellgate::Interactables {

class SimpleMovingObstacle : public Obstacle {
public:
    static constexpr float MinAudioDistance = ObstacleSound::MinAudioDistance;
    static constexpr float DistanceSlowdownMin = 2.0f;
    static constexpr float DistanceSlowdownMax = 25.0f;
    static constexpr float DeathSlowdownTime = 0.5f;
    static constexpr float LaneTolerance = 0.9f;

    SimpleMovingObstacle() = default;
    SimpleMovingObstacle(const SimpleMovingObstacle& other) = default;

    bool needsUpdate() const override { return _speedFactor > 0.0f && !isDemolished(); }
    void OnChunkEntered() override {}

    ProgressSlowdownType currentSlowdown() const { return _currentSlowdown; }
    Engine::Vector3 meetCharacterLocalPosition() const { return _meetCharacterLocalPosition; }
    bool stopMoving() const { return _stopMoving; }
    Engine::Behaviour* headlightFlash() const { return _headlightFlash.light(); }

    float _speedFactor = 1.0f;
    Engine::BoxCollider* _scalingBoxCollider = nullptr;
    bool _useScalingOverCollider = false;
    Engine::BoxCollider* _scalingOverBoxCollider = nullptr;
    std::vector<Engine::BoxCollider*> _nonScalingBoxColliders;
    std::string _audioDefinition;

    static void Reflect(Engine::TypeBuilder<SimpleMovingObstacle>& t);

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
    void ResizeCollider();
    void Place();
    void MoveInDeathState(float dt);

    Engine::Vector3 _meetCharacterLocalPosition{0.0f};
    ObstacleSound _audioInstance;
    float _modelLength = 0.0f;
    ObstacleWarningLight _headlightFlash;
    bool _stopMoving = false;
    ProgressSlowdownType _currentSlowdown = ProgressSlowdownType::NotSet;
    float _currentSlowdownDuration = 0.0f;
};

} // namespace Vellgate::Interactables
