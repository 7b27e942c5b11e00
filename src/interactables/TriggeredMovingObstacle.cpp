#include "interactables/TriggeredMovingObstacle.h"

#include "engine/base/MathUtil.h"
#include "engine/base/VectorUtil.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"
#include "interactables/MovingObstaclePlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vellgate::Interactables {

void TriggeredMovingObstacle::OnCloned(const Engine::CloneMap& map) {
    Obstacle::OnCloned(map);
    _boxCollider = map.Map(_boxCollider);
    _startTransform = map.Map(_startTransform);
}

void TriggeredMovingObstacle::Awake() { _characterMoveDistance = _characterDistanceStart - _characterDistanceEnd; }

void TriggeredMovingObstacle::OnEnable() {
    if (_boxCollider) _boxCollider->setEnabled(true);
}

void TriggeredMovingObstacle::OnInit(Run::Character::ICharacter* initCharacter) {
    (void)initCharacter;
    _audioInstance.Create(_audioDefinition, modelRoot());
    _audioInstance.Play();
    _hasStartedMove = false;
    _hasCompletedMove = false;
    if (needsUpdate()) Place();
}

void TriggeredMovingObstacle::OnUpdate(float dt, bool asLevelProgress) {
    (void)dt;
    if (asLevelProgress && !isDemolished()) Place();
}

void TriggeredMovingObstacle::Place() {
    Engine::Transform* runner = MovingObstaclePlacement::Runner(character());
    Engine::Transform* model = modelRoot();
    if (!runner || !model || !_startTransform) return;
    const Engine::Vector3 own = transform()->position();
    const Engine::Vector3 offset = own - runner->position();
    const float ahead = glm::dot(offset, runner->forward());
    const float lowest = _continueAfterEnd ? std::numeric_limits<float>::lowest() : _characterDistanceEnd;
    const float clamped = std::min(std::max(ahead, lowest), _characterDistanceStart);
    const float moved =
        std::abs(_characterMoveDistance) < 1e-6f ? 0.0f : (_characterDistanceStart - clamped) / _characterMoveDistance;
    const float progress = _continueAfterEnd ? moved : _movementSpeedCurve.Evaluate(moved);

    const Engine::Vector3 start = _startTransform->position();
    model->setPosition(start + (own - start) * progress);
    model->setRotation(Engine::SlerpUnclamped(_startTransform->rotation(), transform()->rotation(), progress));
    const Engine::Vector3 startScale = _startTransform->localScale();
    model->setLocalScale(startScale + (Engine::Vector3(1.0f) - startScale) * progress);

    if (moved > 0.0f) _hasStartedMove = true;
    if (moved >= 1.0f) _hasCompletedMove = true;
    _audioInstance.SetVolume(ObstacleSound::VolumeAt(glm::length(offset)));
}

void TriggeredMovingObstacle::OnDemolish(bool usingPhysics) {
    Obstacle::OnDemolish(usingPhysics);
    _audioInstance.Release();
}

void TriggeredMovingObstacle::Reflect(Engine::TypeBuilder<TriggeredMovingObstacle>& t) {
    t.Name("TriggeredMovingObstacle")
        .Base<Obstacle>()
        .Field("_boxCollider", &TriggeredMovingObstacle::_boxCollider)
        .Field("_audioDefinition", &TriggeredMovingObstacle::_audioDefinition)
        .Field("_characterDistanceWarningEffect", &TriggeredMovingObstacle::_characterDistanceWarningEffect)
        .Field("_characterDistanceStart", &TriggeredMovingObstacle::_characterDistanceStart)
        .Field("_characterDistanceEnd", &TriggeredMovingObstacle::_characterDistanceEnd)
        .Field("_startTransform", &TriggeredMovingObstacle::_startTransform)
        .Field("_continueAfterEnd", &TriggeredMovingObstacle::_continueAfterEnd)
        .Field("_movementSpeedCurve", &TriggeredMovingObstacle::_movementSpeedCurve);
}

} // namespace Vellgate::Interactables
