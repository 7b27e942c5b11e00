/*
 * Drives an oncoming train, its two sounds and its collider. Level progress places the model from
 * the runner's position and decides once per pass whether the passing sound plays; outside it the
 * train moves on by speed and time. Awake records the full collider length that OnEnable scales,
 * and OnInit sets up the sounds and the meeting spot that Place relies on.
 */
#include "interactables/SimpleTrainObstacle.h"

#include "core/util/HRandom.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"
#include "interactables/IMovingObstacleContext.h"
#include "interactables/MovingObstaclePlacement.h"
#include "interactables/MovingObstacleServices.h"

namespace Vellgate::Interactables {

// The mesh and collider pointers were copied from the source, so each is mapped; otherwise a clone
// would change the source's looks and box.
void SimpleTrainObstacle::OnCloned(const Engine::CloneMap& map) {
    Obstacle::OnCloned(map);
    _locomotiveMeshFilter = map.Map(_locomotiveMeshFilter);
    for (Engine::MeshRenderer*& cart : _cartMeshFilters)
        cart = map.Map(cart);
    _rampMeshFilter = map.Map(_rampMeshFilter);
    _boxCollider = map.Map(_boxCollider);
}

void SimpleTrainObstacle::Awake() {
    if (_boxCollider) _trainLength = _boxCollider->size().z;
}

// Works from the length kept by Awake, so repeated enabling does not shrink the box further.
// Centring at half the length keeps the back edge at z 0 and moves only the front: a length of 20
// at factor 1 becomes 10, with the centre at 5.
void SimpleTrainObstacle::OnEnable() {
    if (!_boxCollider) return;
    const float length = MovingObstaclePlacement::ScaledLength(_trainLength, _speedFactor);
    Engine::Vector3 centre = _boxCollider->center();
    Engine::Vector3 size = _boxCollider->size();
    centre.z = length / 2.0f;
    size.z = length;
    _boxCollider->setCenter(centre);
    _boxCollider->setSize(size);
}

void SimpleTrainObstacle::OnDisable() {
    _audioInstance.Release();
    _passingAudioInstance.Release();
}

void SimpleTrainObstacle::OnInit(Run::Character::ICharacter* initCharacter) {
    (void)initCharacter;
    _flashWarning.Init(*transform(), MovingObstaclePlacement::Runner(character()));
    _audioInstance.Create(_audioDefinition, modelRoot());
    _audioInstance.Play();
    // Created but not started, since Place decides when it plays. It must exist before the Place
    // call below, which may already start it.
    _passingAudioInstance.Create(_passingAudioDefinition, modelRoot());
    if (_speedFactor > 0.0f) {
        _meetCharacterLocalPosition = transform()->localPosition();
        Place();
    }
    // The looks are drawn only when there is a context and a locomotive; otherwise the meshes stay
    // as they are.
    if (IMovingObstacleContext* context = MovingObstacleServices::context(); context && _locomotiveMeshFilter)
        context->AssignRandomTrainMeshes(_locomotiveMeshFilter, _cartMeshFilters, _rampMeshFilter);
    _stopMoving = false;
}

void SimpleTrainObstacle::Place() {
    Engine::Transform* runner = MovingObstaclePlacement::Runner(character());
    Engine::Transform* model = modelRoot();
    if (!runner || !model) return;
    const Engine::Vector3 placed =
        MovingObstaclePlacement::PlaceModel(*transform(), _meetCharacterLocalPosition, *model, *runner, _speedFactor);
    const float distance = glm::length(runner->position() - placed);
    // The flag is set before the draw, so a lost draw is not repeated on the next step. A train at
    // z 12 with the runner at 10 is 2 ahead, which is under PassingAhead and counts as passing.
    if (!_hasPassed && placed.z - runner->position().z < PassingAhead) {
        _hasPassed = true;
        if (Core::Util::HRandom::Range(0, 3) == 2 && !_passingAudioInstance.isPlaying() &&
            distance < PassingAudibleDistance)
            _passingAudioInstance.Play();
    }
    // Set after the passing sound may have started, so a sound begun in this step gets its volume
    // at once.
    const float volume = ObstacleSound::VolumeAt(distance);
    _audioInstance.SetVolume(volume);
    _passingAudioInstance.SetVolume(volume);
}

void SimpleTrainObstacle::OnUpdate(float dt, bool asLevelProgress) {
    if (_stopMoving) return;
    if (asLevelProgress) {
        Place();
        return;
    }
    // No lane check and no easing here: at factor 1, game speed 10 and a dt of 0.02 the train
    // moves 0.2.
    Engine::Transform* model = modelRoot();
    IMovingObstacleContext* context = MovingObstacleServices::context();
    if (model && context) model->Translate(-model->forward() * (_speedFactor * dt * context->gameSpeed()), false);
}

void SimpleTrainObstacle::OnDemolish(bool usingPhysics) {
    Obstacle::OnDemolish(usingPhysics);
    _audioInstance.Stop();
    _passingAudioInstance.Stop();
    // needsUpdate does not look at demolition for a train, so this flag alone keeps OnUpdate from
    // moving the wreck.
    _stopMoving = true;
}

void SimpleTrainObstacle::OnChunkDespawned() {
    Obstacle::OnChunkDespawned();
    _flashWarning.Cleanup();
}

// Registers the configured values; the pass flag, the train length and the meeting spot are
// run-time state and stay out.
void SimpleTrainObstacle::Reflect(Engine::TypeBuilder<SimpleTrainObstacle>& t) {
    t.Name("SimpleTrainObstacle")
        .Base<Obstacle>()
        .Field("_speedFactor", &SimpleTrainObstacle::_speedFactor)
        .Field("_locomotiveMeshFilter", &SimpleTrainObstacle::_locomotiveMeshFilter)
        .Field("_cartMeshFilters", &SimpleTrainObstacle::_cartMeshFilters)
        .Field("_rampMeshFilter", &SimpleTrainObstacle::_rampMeshFilter)
        .Field("_boxCollider", &SimpleTrainObstacle::_boxCollider)
        .Field("_audioDefinition", &SimpleTrainObstacle::_audioDefinition)
        .Field("_passingAudioDefinition", &SimpleTrainObstacle::_passingAudioDefinition);
}

} // namespace Vellgate::Interactables
