/*
 * Moves an oncoming vehicle in two ways. During level progress its position is computed afresh
 * from the runner's, relative to the meeting spot stored by OnInit; otherwise it is pushed forward
 * by speed and time from where it last stood. Awake has to measure the collider before OnEnable
 * shortens it. A demolition blocks both kinds of movement until OnInit clears the flag.
 */
#include "interactables/SimpleMovingObstacle.h"

#include "engine/base/MathUtil.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"
#include "interactables/IMovingObstacleContext.h"
#include "interactables/MovingObstaclePlacement.h"
#include "interactables/MovingObstacleServices.h"

#include <algorithm>

namespace Vellgate::Interactables {

// The copied pointers still name the source object's colliders. Without the mapping, a clone would
// enable and resize the boxes of the object it was made from.
void SimpleMovingObstacle::OnCloned(const Engine::CloneMap& map) {
    Obstacle::OnCloned(map);
    _scalingBoxCollider = map.Map(_scalingBoxCollider);
    _scalingOverBoxCollider = map.Map(_scalingOverBoxCollider);
    for (Engine::BoxCollider*& collider : _nonScalingBoxColliders)
        collider = map.Map(collider);
}

void SimpleMovingObstacle::Awake() {
    // The far edge of the box along z: a centre at 3 with a size of 6 gives 3 + 6 / 2 = 6.
    if (_scalingBoxCollider) _modelLength = _scalingBoxCollider->center().z + _scalingBoxCollider->size().z / 2.0f;
}

void SimpleMovingObstacle::OnEnable() {
    if (_scalingBoxCollider) {
        _scalingBoxCollider->setEnabled(true);
        ResizeCollider();
    }
    for (Engine::BoxCollider* collider : _nonScalingBoxColliders)
        if (collider) collider->setEnabled(true);
}

void SimpleMovingObstacle::OnDisable() { _audioInstance.Release(); }

// Needs a scaling collider, which OnEnable checks. It passes the length measured in Awake rather
// than the current one, so enabling the obstacle again does not start from an already shortened
// box. The over collider only moves its centre to the new front edge; its size stays.
void SimpleMovingObstacle::ResizeCollider() {
    const float front = MovingObstaclePlacement::ResizeToSpeed(*_scalingBoxCollider, _modelLength, _speedFactor);
    if (_useScalingOverCollider && _scalingOverBoxCollider) {
        Engine::Vector3 over = _scalingOverBoxCollider->center();
        over.z = front;
        _scalingOverBoxCollider->setCenter(over);
    }
}

void SimpleMovingObstacle::OnInit(Run::Character::ICharacter* initCharacter) {
    (void)initCharacter;
    // The sound is created before Place, which sets its volume from the distance to the runner.
    _audioInstance.Create(_audioDefinition, modelRoot());
    _audioInstance.Play();
    if (_speedFactor > 0.0f) {
        // Place reads the meeting spot, so it must be stored first. With a factor of 0 or less
        // both are skipped and the model stays where it is.
        _meetCharacterLocalPosition = transform()->localPosition();
        Place();
    }
    _headlightFlash.Init(*transform(), MovingObstaclePlacement::Runner(character()));
    _stopMoving = false;
}

void SimpleMovingObstacle::Place() {
    Engine::Transform* runner = MovingObstaclePlacement::Runner(character());
    Engine::Transform* model = modelRoot();
    if (!runner || !model) return;
    const Engine::Vector3 placed =
        MovingObstaclePlacement::PlaceModel(*transform(), _meetCharacterLocalPosition, *model, *runner, _speedFactor);
    _audioInstance.SetVolume(ObstacleSound::VolumeAt(glm::length(runner->position() - placed)));
}

void SimpleMovingObstacle::OnUpdate(float dt, bool asLevelProgress) {
    if (_stopMoving) return;
    if (asLevelProgress) {
        // Forgets the last slowdown choice, so the next death state judges the lane anew.
        _currentSlowdown = ProgressSlowdownType::NotSet;
        Place();
        return;
    }
    MoveInDeathState(dt);
}

void SimpleMovingObstacle::MoveInDeathState(float dt) {
    Engine::Transform* runner = MovingObstaclePlacement::Runner(character());
    Engine::Transform* model = modelRoot();
    IMovingObstacleContext* context = MovingObstacleServices::context();
    if (!runner || !model || !context) return;
    const Engine::Vector3 at = model->position();
    const Engine::Vector3 runnerAt = runner->position();
    // The lane is judged once, on the first update of the death state, and the choice then holds.
    // That update starts the timer at 0 and does not count its own dt.
    if (_currentSlowdown == ProgressSlowdownType::NotSet) {
        _currentSlowdownDuration = 0.0f;
        _currentSlowdown = std::abs(at.x - runnerAt.x) > LaneTolerance ? ProgressSlowdownType::DontSlowdown
                                                                       : ProgressSlowdownType::SlowdownOverDistance;
    } else {
        _currentSlowdownDuration = std::min(DeathSlowdownTime, _currentSlowdownDuration + dt);
    }
    float k = 1.0f;
    if (_currentSlowdown == ProgressSlowdownType::SlowdownOverDistance) {
        // The smaller of two limits wins, one from the distance and one from the time left; k then
        // eases out as x * (2 - x). At 13.5 ahead the distance gives 0.5 and the time at first 1,
        // so k is 0.5 * 1.5 = 0.75. After 0.4 seconds the time gives 0.2 and k is 0.36; at 0.5
        // seconds k is 0.
        const float x = std::min(Engine::InverseLerp(DistanceSlowdownMin, DistanceSlowdownMax, at.z - runnerAt.z),
                                 (DeathSlowdownTime - _currentSlowdownDuration) * 2.0f);
        k = x * (2.0f - x);
    }
    model->Translate(-model->forward() * (k * _speedFactor * dt * context->gameSpeed()), false);
}

void SimpleMovingObstacle::OnDemolish(bool usingPhysics) {
    Obstacle::OnDemolish(usingPhysics);
    _audioInstance.Stop();
    _stopMoving = true;
}

void SimpleMovingObstacle::OnChunkDespawned() {
    Obstacle::OnChunkDespawned();
    _headlightFlash.Cleanup();
    _audioInstance.Release();
    // Takes back the offset the movement gave the model. When the model root is the obstacle's own
    // transform, a reset would move the obstacle itself off its spot, so it is left alone.
    if (Engine::Transform* model = modelRoot(); model && model != transform())
        model->setLocalPosition(Engine::Vector3(0.0f));
}

// Only the configured values are registered; the meeting spot, the slowdown state and the measured
// length are set at run time.
void SimpleMovingObstacle::Reflect(Engine::TypeBuilder<SimpleMovingObstacle>& t) {
    t.Name("SimpleMovingObstacle")
        .Base<Obstacle>()
        .Field("_speedFactor", &SimpleMovingObstacle::_speedFactor)
        .Field("_scalingBoxCollider", &SimpleMovingObstacle::_scalingBoxCollider)
        .Field("_useScalingOverCollider", &SimpleMovingObstacle::_useScalingOverCollider)
        .Field("_scalingOverBoxCollider", &SimpleMovingObstacle::_scalingOverBoxCollider)
        .Field("_nonScalingBoxColliders", &SimpleMovingObstacle::_nonScalingBoxColliders)
        .Field("_audioDefinition", &SimpleMovingObstacle::_audioDefinition);
}

} // namespace Vellgate::Interactables
