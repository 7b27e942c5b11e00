/*
 * Moves an obstacle between two points by running a progress value up and down between 0 and 1.
 * OnInit fixes the end points and speed and leaves the obstacle at rest; OnChunkEntered sets it
 * running, at once or through the delay routine; OnUpdate then advances the progress and places
 * the body.
 */
#include "interactables/PingPongObstacle.h"

#include "core/util/HRandom.h"
#include "engine/base/MathUtil.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/IMovingObstacleContext.h"
#include "interactables/MovingObstacleServices.h"

namespace Vellgate::Interactables {

void PingPongObstacle::Awake() { _rigidbody = GetComponent<Engine::Rigidbody>(); }

Engine::Vector3 PingPongObstacle::BodyPosition() const {
    return _rigidbody ? _rigidbody->position() : transform()->position();
}

void PingPongObstacle::MoveBody(Engine::Vector3 position) {
    // With a rigidbody the move goes through physics; the transform is set directly only when
    // there is none.
    if (_rigidbody) _rigidbody->MovePosition(position);
    else transform()->setPosition(position);
}

void PingPongObstacle::OnInit(Run::Character::ICharacter* initCharacter) {
    (void)initCharacter;
    _from = BodyPosition();
    _to = _from + _moveOffset;
    _t = 0.0f;
    _direction = 1;
    _animationSpeed = Core::Util::HRandom::Range(_animationSpeedMinMax.x, _animationSpeedMinMax.y);
    _isRunning = false;
    // A wait left from an earlier init would otherwise set _isRunning later, before the chunk is
    // entered again.
    if (_delayRoutine) StopRoutine(_delayRoutine);
    _delayRoutine = Engine::RoutineHandle();
}

void PingPongObstacle::OnChunkEntered() {
    if (_delay > 0.0f) _delayRoutine = StartRoutine(StartAfterDelay());
    else _isRunning = true;
}

Engine::Routine PingPongObstacle::StartAfterDelay() {
    float waited = 0.0f;
    while (waited < _delay) {
        // Yields before it adds time, so even a tiny delay takes one step. Without a context no
        // time is added and the wait goes on.
        co_yield nullptr;
        IMovingObstacleContext* context = MovingObstacleServices::context();
        waited += context ? context->gameDeltaTime() : 0.0f;
    }
    _isRunning = true;
}

void PingPongObstacle::OnUpdate(float dt, bool asLevelProgress) {
    (void)asLevelProgress;
    if (!_isRunning) return;
    _t += _animationSpeed * dt * static_cast<float>(_direction);
    // Overshoot is dropped, not reflected: _t 0.95 plus 0.1 becomes 1, and the next update moves
    // back from there.
    if (_t >= 1.0f) {
        _t = 1.0f;
        _direction = -1;
    } else if (_t <= 0.0f) {
        _t = 0.0f;
        _direction = 1;
    }
    // The clamp keeps a curve that goes beyond 0 to 1 from carrying the body past its end points.
    MoveBody(_from + (_to - _from) * Engine::Clamp01(_movementCurve.Evaluate(_t)));
}

void PingPongObstacle::Reflect(Engine::TypeBuilder<PingPongObstacle>& t) {
    t.Name("PingPongObstacle")
        .Base<Obstacle>()
        .Field("_movementCurve", &PingPongObstacle::_movementCurve)
        .Field("_animationSpeedMinMax", &PingPongObstacle::_animationSpeedMinMax)
        .Field("_moveOffset", &PingPongObstacle::_moveOffset)
        .Field("_delay", &PingPongObstacle::_delay);
}

} // namespace Vellgate::Interactables
