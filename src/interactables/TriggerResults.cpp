// The trigger results: AbstractTriggerResult, ObstacleEnabler,
// ObstacleMover, EnrageCameraTriggerResult.
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "interactables/AbstractTriggerResult.h"
#include "interactables/CameraPoleObstacle.h"
#include "interactables/EnrageCameraTriggerResult.h"
#include "interactables/ObstacleEnabler.h"
#include "interactables/ObstacleMover.h"

namespace Vellgate::Interactables {

void AbstractTriggerResult::Reflect(Engine::TypeBuilder<AbstractTriggerResult>& t) {
    t.Name("AbstractTriggerResult").Base<Engine::Behaviour>();
}

// Applies the groups in order, so an object listed in two groups keeps the state of the later one.
void ObstacleEnabler::PerformAction() {
    for (const Entry& entry : _objectGroups)
        for (Engine::SceneObject* object : entry.objects)
            if (object) object->SetActive(entry.targetState);
}

// Sets each object to its group's configured default, not to the state it had before
// PerformAction, so calling it without a prior action is harmless to a group already at its
// defaults.
void ObstacleEnabler::ResetState() {
    for (const Entry& entry : _objectGroups)
        for (Engine::SceneObject* object : entry.objects)
            if (object) object->SetActive(entry.defaultState);
}

void ObstacleEnabler::OnCloned(const Engine::CloneMap& map) {
    AbstractTriggerResult::OnCloned(map);
    // Both loops go by reference, since the pointers inside each entry are what must change to the
    // clone's objects.
    for (Entry& entry : _objectGroups)
        for (Engine::SceneObject*& object : entry.objects)
            object = map.Map(object);
}

void ObstacleEnabler::Entry::Reflect(Engine::TypeBuilder<Entry>& t) {
    t.Name("ObstacleEnabler.Entry")
        .Field("objects", &Entry::objects)
        .Field("defaultState", &Entry::defaultState)
        .Field("targetState", &Entry::targetState);
}

void ObstacleEnabler::Reflect(Engine::TypeBuilder<ObstacleEnabler>& t) {
    t.Name("ObstacleEnabler").Base<AbstractTriggerResult>().Field("_objectGroups", &ObstacleEnabler::_objectGroups);
}

// Records the local pose that ResetState returns to, so it has to run before anything moves the
// object.
void ObstacleMover::Awake() {
    _startRotation = transform()->localEulerAngles();
    _startPosition = transform()->localPosition();
}

// Rotation and movement are independent: with both flags set the two tweens are started together,
// each with its own duration and curve. Without an active tween manager the object jumps to its
// target at once. Targets are absolute local values, not offsets from the start pose.
void ObstacleMover::PerformAction() {
    Engine::Transform& own = *transform();
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (_shouldRotate) {
        if (tweens) tweens->LocalRotate(own, _targetRotation, _rotationDuration)->SetEase(_rotationCurve);
        else own.setLocalEulerAngles(_targetRotation);
    }
    if (_shouldMove) {
        if (tweens) tweens->LocalMove(own, _targetPosition, _moveDuration)->SetEase(_moveCurve);
        else own.setLocalPosition(_targetPosition);
    }
}

void ObstacleMover::ResetState() {
    Engine::Transform& own = *transform();
    // Running tweens are killed before the pose is written, as a live one would go on to overwrite
    // it.
    if (Engine::TweenManager* tweens = Engine::TweenManager::active()) tweens->Kill(&own, false);
    // Both parts are restored whatever the flags say, so this also undoes local rotation or
    // movement that came from elsewhere since Awake.
    own.setLocalEulerAngles(_startRotation);
    own.setLocalPosition(_startPosition);
}

void ObstacleMover::Reflect(Engine::TypeBuilder<ObstacleMover>& t) {
    t.Name("ObstacleMover")
        .Base<AbstractTriggerResult>()
        .Field("_shouldRotate", &ObstacleMover::_shouldRotate)
        .Field("_targetRotation", &ObstacleMover::_targetRotation)
        .Field("_rotationDuration", &ObstacleMover::_rotationDuration)
        .Field("_rotationCurve", &ObstacleMover::_rotationCurve)
        .Field("_shouldMove", &ObstacleMover::_shouldMove)
        .Field("_targetPosition", &ObstacleMover::_targetPosition)
        .Field("_moveDuration", &ObstacleMover::_moveDuration)
        .Field("_moveCurve", &ObstacleMover::_moveCurve);
}

// Without a camera pole the action does nothing, as does the reset below.
void EnrageCameraTriggerResult::PerformAction() {
    if (_cameraPoleObstacle) _cameraPoleObstacle->SetEnraged(true);
}

void EnrageCameraTriggerResult::ResetState() {
    if (_cameraPoleObstacle) _cameraPoleObstacle->SetEnraged(false);
}

// Fills the reference from the component on the same object, replacing an assigned one; it may
// come out null, which both actions accept.
void EnrageCameraTriggerResult::Reset() { _cameraPoleObstacle = sceneObject()->GetComponent<CameraPoleObstacle>(); }

void EnrageCameraTriggerResult::OnCloned(const Engine::CloneMap& map) {
    AbstractTriggerResult::OnCloned(map);
    // Keeps a clone from enraging the pole of the object it was copied from.
    _cameraPoleObstacle = map.Map(_cameraPoleObstacle);
}

void EnrageCameraTriggerResult::Reflect(Engine::TypeBuilder<EnrageCameraTriggerResult>& t) {
    t.Name("EnrageCameraTriggerResult")
        .Base<AbstractTriggerResult>()
        .Field("_cameraPoleObstacle", &EnrageCameraTriggerResult::_cameraPoleObstacle);
}

} // namespace Vellgate::Interactables
