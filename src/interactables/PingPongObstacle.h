#pragma once
// An obstacle whose body swings back and forth between where it stands at
// DoInit and _moveOffset beyond, along _movementCurve, at a speed drawn
// once per DoInit from _animationSpeedMinMax. It starts when the runner
// enters its chunk, after _delay seconds of the run's game time (a pause
// holds the wait); the wait stops when the object is disabled. It turns
// exactly at the two ends. Demolished, it keeps moving (hidden).

#include "engine/base/AnimationCurve.h"
#include "engine/base/Math.h"
#include "engine/routines/RoutineHandle.h"
#include "interactables/Obstacle.h"

namespace Engine {
class Rigidbody;
class Routine;
} // namespace Engine

namespace Vellgate::Interactables {

class PingPongObstacle : public Obstacle {
public:
    PingPongObstacle() = default;
    PingPongObstacle(const PingPongObstacle& other)
        : Obstacle(other), _movementCurve(other._movementCurve), _animationSpeedMinMax(other._animationSpeedMinMax),
          _moveOffset(other._moveOffset), _delay(other._delay) {}

    bool needsUpdate() const override { return true; }
    void OnChunkEntered() override;

    bool isRunning() const { return _isRunning; }
    float t() const { return _t; }
    int direction() const { return _direction; }

    Engine::AnimationCurve _movementCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::Vector2 _animationSpeedMinMax{1.0f, 1.0f};
    Engine::Vector3 _moveOffset{0.0f};
    float _delay = 0.0f;

    static void Reflect(Engine::TypeBuilder<PingPongObstacle>& t);

protected:
    void Awake() override;
    void OnInit(Run::Character::ICharacter* initCharacter) override;
    void OnUpdate(float dt, bool asLevelProgress) override;

private:
    Engine::Routine StartAfterDelay();
    Engine::Vector3 BodyPosition() const;
    void MoveBody(Engine::Vector3 position);

    Engine::Rigidbody* _rigidbody = nullptr;
    Engine::RoutineHandle _delayRoutine;
    bool _isRunning = false;
    float _t = 0.0f;
    int _direction = 1;
    float _animationSpeed = 1.0f;
    Engine::Vector3 _from{0.0f};
    Engine::Vector3 _to{0.0f};
};

} // namespace Vellgate::Interactables
