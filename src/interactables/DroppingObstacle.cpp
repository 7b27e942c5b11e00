/*
 * Runs the fall as one flag and one timer, driven by trigger calls and the frame update. Awake
 * captures the two end placements, SetUp puts the model back at the first, OnDropTriggerEnter
 * raises _isModelDropping, and OnUpdate then moves the model towards the second until the timer
 * reaches _dropTime. Awake has to come before the first SetUp, which writes the captured start
 * back to the model.
 */
#include "interactables/DroppingObstacle.h"

#include "core/logging/Log.h"
#include "engine/base/MathUtil.h"
#include "engine/base/VectorUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/IMovingObstacleContext.h"
#include "interactables/MovingObstacleServices.h"

#include <memory>
#include <string>

namespace Vellgate::Interactables {

namespace {
const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("DroppingObstacle");
    return *log;
}

void SetActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

// Copying takes over the source's pointers, so they are passed through the map; otherwise a copy
// would switch the source's collider object and effects.
void DroppingObstacle::OnCloned(const Engine::CloneMap& map) {
    Obstacle::OnCloned(map);
    _colliderObject = map.Map(_colliderObject);
    _approachingEffect = map.Map(_approachingEffect);
    _droppedEffect = map.Map(_droppedEffect);
    _landingEffect = map.Map(_landingEffect);
}

Engine::Transform* DroppingObstacle::Model() const { return modelRoot() ? modelRoot() : transform(); }

// Both placements are local values, so the model ends on the collider only if the two share a
// parent space. With no collider object the target keeps its defaults, the local origin without
// rotation.
void DroppingObstacle::Awake() {
    const Engine::Transform* model = Model();
    _startingPosition = model->localPosition();
    _startingRotation = model->localRotation();
    if (_colliderObject) {
        _targetPosition = _colliderObject->transform()->localPosition();
        _targetRotation = _colliderObject->transform()->localRotation();
    }
}

// The timer is reset here and not at the drop trigger, so a new drop from the top needs a SetUp
// first.
void DroppingObstacle::SetUp() {
    _dropTimer = 0.0f;
    _isModelDropping = false;
    Engine::Transform* model = Model();
    model->SetLocalPositionAndRotation(_startingPosition, _startingRotation);
    model->sceneObject()->SetActive(true);
    const std::string& name = sceneObject()->name();
    if (_colliderObject) _colliderObject->SetActive(true);
    else ClassLog().Error("No collider set for " + name, sceneObject());
    if (_approachingEffect) _approachingEffect->SetActive(false);
    else ClassLog().Error("No effect for character approaching was set for " + name, sceneObject());
    if (_droppedEffect) _droppedEffect->SetActive(false);
    else ClassLog().Error("No effect for obstacle dropped was set for " + name, sceneObject());
    if (_landingEffect) _landingEffect->SetActive(false);
    else ClassLog().Error("No effect for obstacle landing was set for " + name, sceneObject());
    sceneObject()->SetActive(true);
}

void DroppingObstacle::OnInit(Run::Character::ICharacter* initCharacter) {
    (void)initCharacter;
    SetUp();
}

void DroppingObstacle::OnApproachTriggerEnter(Engine::Collider& collider) {
    (void)collider;
    SetActive(_approachingEffect, true);
}

void DroppingObstacle::OnDropTriggerEnter(Engine::Collider& collider) {
    (void)collider;
    SetActive(_approachingEffect, false);
    SetActive(_droppedEffect, true);
    _isModelDropping = true;
}

void DroppingObstacle::OnUpdate(float dt, bool asLevelProgress) {
    (void)asLevelProgress;
    if (!_isModelDropping) return;
    // A drop time of 0 lands at once instead of dividing by it.
    const float q = _dropCurve.Evaluate(_dropTime > 0.0f ? _dropTimer / _dropTime : 1.0f);
    Engine::Transform* model = Model();
    // The position factor is clamped, so a curve that overshoots 0..1 can't carry the model beyond
    // either end.
    model->SetLocalPositionAndRotation(_startingPosition + (_targetPosition - _startingPosition) * Engine::Clamp01(q),
                                       Engine::Slerp(_startingRotation, _targetRotation, q));
    // The timer is tested before this update's dt is added, so the landing update has already
    // placed the model for a full ratio. With _dropTime 1 and updates of 0.25 the timer reads 0,
    // 0.25, 0.5, 0.75 and 1: the first update shows the curve's start and the fifth lands.
    if (_dropTimer >= _dropTime) {
        _isModelDropping = false;
        SetActive(_droppedEffect, false);
        SetActive(_landingEffect, true);
        if (IMovingObstacleContext* context = MovingObstacleServices::context()) context->ShakeCamera(_dropCameraShake);
    }
    _dropTimer += dt;
}

// The timer, the flag and the captured placements are not registered: they are run state that
// Awake and SetUp fill in.
void DroppingObstacle::Reflect(Engine::TypeBuilder<DroppingObstacle>& t) {
    t.Name("DroppingObstacle")
        .Base<Obstacle>()
        .Field("_colliderObject", &DroppingObstacle::_colliderObject)
        .Field("_dropCurve", &DroppingObstacle::_dropCurve)
        .Field("_dropTime", &DroppingObstacle::_dropTime)
        .Field("_approachingEffect", &DroppingObstacle::_approachingEffect)
        .Field("_droppedEffect", &DroppingObstacle::_droppedEffect)
        .Field("_landingEffect", &DroppingObstacle::_landingEffect)
        .Field("_dropCameraShake", &DroppingObstacle::_dropCameraShake);
}

} // namespace Vellgate::Interactables
