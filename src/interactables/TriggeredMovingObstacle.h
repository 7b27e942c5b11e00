#pragma once
// An obstacle whose model moves into place as the runner comes near: over
// the runner's distance window from _characterDistanceStart down to
// _characterDistanceEnd ahead of it, the model root blends from
// _startTransform (position, rotation, scale) to the obstacle's own
// placement along _movementSpeedCurve; with _continueAfterEnd it blends on
// linearly past the own placement once the runner is nearer than the end.
// An empty window (start equal to end) never moves. Placed at DoInit and
// each physics step of the running game until demolished; frozen while
// the run stands still. Without a start transform (or with the own one) it
// is a static obstacle.
//
// Its effects (each optional): the initial warning plays whenever it is
// not playing and the runner is within _characterDistanceWarningEffect;
// the starting and moving effects play when the move first begins; at its
// end the finished effect plays and the moving effect stops. DoInit, a
// despawn and a demolition stop all four.

#include "engine/base/AnimationCurve.h"
#include "interactables/Obstacle.h"
#include "interactables/ObstacleSound.h"

#include <string>

namespace Engine {
class Behaviour;
class BoxCollider;
} // namespace Engine

namespace Vellgate::Interactables {

class TriggeredMovingObstacle : public Obstacle {
public:
    static constexpr float MinAudioDistance = ObstacleSound::MinAudioDistance;

    TriggeredMovingObstacle() = default;
    TriggeredMovingObstacle(const TriggeredMovingObstacle& other) = default;

    bool needsUpdate() const override { return _startTransform && _startTransform != transform(); }
    void OnChunkEntered() override {}

    bool hasStartedMove() const { return _hasStartedMove; }
    bool hasCompletedMove() const { return _hasCompletedMove; }

    Engine::BoxCollider* _boxCollider = nullptr;
    std::string _audioDefinition;
    float _characterDistanceWarningEffect = 0.0f;
    float _characterDistanceStart = 0.0f;
    float _characterDistanceEnd = 0.0f;
    Engine::Transform* _startTransform = nullptr;
    bool _continueAfterEnd = false;
    Engine::AnimationCurve _movementSpeedCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::Behaviour* _initialWarningEffect = nullptr;
    Engine::Behaviour* _startingEffect = nullptr;
    Engine::Behaviour* _movingEffect = nullptr;
    Engine::Behaviour* _onFinishedEffect = nullptr;

    static void Reflect(Engine::TypeBuilder<TriggeredMovingObstacle>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _audioInstance.Release(); }
    void OnCloned(const Engine::CloneMap& map) override;
    void OnInit(Run::Character::ICharacter* initCharacter) override;
    void OnUpdate(float dt, bool asLevelProgress) override;
    void OnDemolish(bool usingPhysics) override;
    void OnChunkDespawned() override;

private:
    void Place();
    void StopEffects();

    bool _hasStartedMove = false;
    bool _hasCompletedMove = false;
    ObstacleSound _audioInstance;
    float _characterMoveDistance = 0.0f;
};

} // namespace Vellgate::Interactables
