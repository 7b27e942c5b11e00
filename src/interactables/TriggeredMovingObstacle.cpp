/*
 * Drives the model's pose, the effects and the sound volume from the runner's current distance.
 * Awake fixes the window length, OnInit places the model and clears the pass state, and OnUpdate
 * calls Place again on level progress. The pose is recomputed from scratch each time, while the
 * started and completed flags stay set until the next OnInit, so their effects play once per pass.
 */
#include "interactables/TriggeredMovingObstacle.h"

#include "engine/base/MathUtil.h"
#include "engine/base/VectorUtil.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"
#include "interactables/MovingObstaclePlacement.h"
#include "interactables/ObstacleEffect.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vellgate::Interactables {

void TriggeredMovingObstacle::OnCloned(const Engine::CloneMap& map) {
    Obstacle::OnCloned(map);
    _boxCollider = map.Map(_boxCollider);
    _startTransform = map.Map(_startTransform);
    _initialWarningEffect = map.Map(_initialWarningEffect);
    _startingEffect = map.Map(_startingEffect);
    _movingEffect = map.Map(_movingEffect);
    _onFinishedEffect = map.Map(_onFinishedEffect);
}

// Computed once here; later changes to the start or end distance do not reach this divisor in
// Place.
void TriggeredMovingObstacle::Awake() { _characterMoveDistance = _characterDistanceStart - _characterDistanceEnd; }

void TriggeredMovingObstacle::OnEnable() {
    if (_boxCollider) _boxCollider->setEnabled(true);
}

void TriggeredMovingObstacle::OnInit(Run::Character::ICharacter* initCharacter) {
    (void)initCharacter;
    _audioInstance.Create(_audioDefinition, modelRoot());
    _audioInstance.Play();
    if (needsUpdate()) Place();
    // A pass starts afresh: the first step of this pass that finds the move
    // under way plays its effects, even when the set-up's own placement did.
    _hasStartedMove = false;
    _hasCompletedMove = false;
    StopEffects();
}

void TriggeredMovingObstacle::StopEffects() {
    ObstacleEffect::Stop(_initialWarningEffect);
    ObstacleEffect::Stop(_startingEffect);
    ObstacleEffect::Stop(_movingEffect);
    ObstacleEffect::Stop(_onFinishedEffect);
}

void TriggeredMovingObstacle::OnUpdate(float dt, bool asLevelProgress) {
    (void)dt;
    // The demolished check also keeps Place from restarting the effects that OnDemolish has
    // stopped.
    if (asLevelProgress && !isDemolished()) Place();
}

void TriggeredMovingObstacle::Place() {
    Engine::Transform* runner = MovingObstaclePlacement::Runner(character());
    Engine::Transform* model = modelRoot();
    if (!runner || !model || !_startTransform) return;
    const Engine::Vector3 own = transform()->position();
    const Engine::Vector3 offset = own - runner->position();
    // Distance along the runner's facing only: sideways offset does not count, and the value turns
    // negative once the runner has passed.
    const float ahead = glm::dot(offset, runner->forward());
    const float lowest = _continueAfterEnd ? std::numeric_limits<float>::lowest() : _characterDistanceEnd;
    // With start 30 and end 10, 40 ahead clamps to 30 and 5 ahead clamps to 10; when continuing
    // after the end, 5 stays 5.
    const float clamped = std::min(std::max(ahead, lowest), _characterDistanceStart);
    // With that window of 20, a clamped 20 gives (30 - 20) / 20 = 0.5, and an unclamped 5 gives
    // 1.25. The guard avoids dividing by an empty window.
    const float moved =
        std::abs(_characterMoveDistance) < 1e-6f ? 0.0f : (_characterDistanceStart - clamped) / _characterMoveDistance;
    // The curve shapes only the bounded move; a continuing one uses the raw fraction, which may
    // exceed 1.
    const float progress = _continueAfterEnd ? moved : _movementSpeedCurve.Evaluate(moved);

    const Engine::Vector3 start = _startTransform->position();
    // At 1.25 the model lies a quarter of the path beyond the own position, hence the unclamped
    // rotation blend as well.
    model->setPosition(start + (own - start) * progress);
    model->setRotation(Engine::SlerpUnclamped(_startTransform->rotation(), transform()->rotation(), progress));
    const Engine::Vector3 startScale = _startTransform->localScale();
    // The blend ends at scale 1, not at the obstacle's own scale: a start scale of 2 gives 1.5
    // halfway.
    model->setLocalScale(startScale + (Engine::Vector3(1.0f) - startScale) * progress);

    // Uses the unclamped distance, so the warning can begin before the move window opens.
    if (ahead <= _characterDistanceWarningEffect && !ObstacleEffect::IsPlaying(_initialWarningEffect))
        ObstacleEffect::Play(_initialWarningEffect);
    if (moved > 0.0f && !_hasStartedMove) {
        _hasStartedMove = true;
        ObstacleEffect::Play(_startingEffect);
        ObstacleEffect::Play(_movingEffect);
    }
    // Comes after the start block, so a step that crosses the whole window plays the moving effect
    // and then stops it.
    if (moved >= 1.0f && !_hasCompletedMove) {
        _hasCompletedMove = true;
        ObstacleEffect::Play(_onFinishedEffect);
        ObstacleEffect::Stop(_movingEffect);
    }
    // The volume follows the full distance, sideways and height included, unlike the move.
    _audioInstance.SetVolume(ObstacleSound::VolumeAt(glm::length(offset)));
}

void TriggeredMovingObstacle::OnDemolish(bool usingPhysics) {
    Obstacle::OnDemolish(usingPhysics);
    _audioInstance.Release();
    StopEffects();
}

void TriggeredMovingObstacle::OnChunkDespawned() {
    Obstacle::OnChunkDespawned();
    StopEffects();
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
        .Field("_movementSpeedCurve", &TriggeredMovingObstacle::_movementSpeedCurve)
        .Field("_initialWarningEffect", &TriggeredMovingObstacle::_initialWarningEffect)
        .Field("_startingEffect", &TriggeredMovingObstacle::_startingEffect)
        .Field("_movingEffect", &TriggeredMovingObstacle::_movingEffect)
        .Field("_onFinishedEffect", &TriggeredMovingObstacle::_onFinishedEffect);
}

} // namespace Vellgate::Interactables
