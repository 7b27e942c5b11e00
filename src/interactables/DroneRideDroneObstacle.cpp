/*
 * Runs a drone obstacle through its life: OnEnable sizes the colliders, OnInit picks the moving or
 * hovering look and starts the sound, OnUpdate moves the model, and OnDemolish starts the slowdown
 * and the delayed hiding. _speedFactor selects the look through isMoving and also scales the
 * motion. Awake has to come before OnEnable, which stretches the collider from the length measured
 * there. The context for the slowdown and flash comes from a class-wide provider, the one for the
 * game speed from MovingObstacleServices.
 */
#include "interactables/DroneRideDroneObstacle.h"

#include "core/util/HRandom.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/IDroneRideDroneContext.h"
#include "interactables/IMovingObstacleContext.h"
#include "interactables/MovingObstaclePlacement.h"
#include "interactables/MovingObstacleServices.h"
#include "interactables/ObstacleMaterial.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::Interactables {

namespace {

// A null object is skipped, so the optional parts of a drone may stay unset.
void SetActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

// If either the renderer or the material is missing, the renderer keeps what it has.
void SetMaterial(Engine::MeshRenderer* renderer, const ObstacleMaterial* material) {
    if (renderer && material) renderer->setSharedMaterial(material->material());
}

} // namespace

std::function<IDroneRideDroneContext*()>& DroneRideDroneObstacle::Provider() {
    // A function-local static is built on first use, so it exists however early InitializeType is
    // called. It holds an empty function until then.
    static std::function<IDroneRideDroneContext*()> provider;
    return provider;
}

void DroneRideDroneObstacle::InitializeType(std::function<IDroneRideDroneContext*()> provider) {
    Provider() = std::move(provider);
}

// The sign is dropped, so a factor of -0.5 moves as well; a factor of exactly MovingThreshold
// still hovers.
bool DroneRideDroneObstacle::isMoving() const { return std::abs(_speedFactor) > MovingThreshold; }

void DroneRideDroneObstacle::OnCloned(const Engine::CloneMap& map) {
    Obstacle::OnCloned(map);
    // The copied pointers still name the template's parts; each is exchanged for its counterpart
    // in the clone, or the clone would switch and move the template.
    _particleExplosion = map.Map(_particleExplosion);
    for (Engine::Behaviour*& animator : _hoverAnimators)
        animator = map.Map(animator);
    _scalingBoxCollider = map.Map(_scalingBoxCollider);
    for (Engine::BoxCollider*& collider : _nonScalingBoxColliders)
        collider = map.Map(collider);
    _flashingLight = map.Map(_flashingLight);
    _lens = map.Map(_lens);
    _glow = map.Map(_glow);
    _freightRenderer = map.Map(_freightRenderer);
    _freightBoxRenderer = map.Map(_freightBoxRenderer);
    _droneRenderer = map.Map(_droneRenderer);
    for (Engine::SceneObject*& object : _activeIfStatic)
        object = map.Map(object);
    for (Engine::SceneObject*& object : _activeIfMoving)
        object = map.Map(object);
}

void DroneRideDroneObstacle::Awake() {
    // The far face of the box along z, taken from the authored size: a center of 1 and a size of 4
    // give 1 + 4 / 2 = 3. It is measured once, before OnEnable resizes the box, so that repeated
    // spawns do not build on a stretched length.
    if (_scalingBoxCollider) _modelLength = _scalingBoxCollider->center().z + _scalingBoxCollider->size().z / 2.0f;
}

void DroneRideDroneObstacle::OnEnable() {
    if (_scalingBoxCollider) {
        _scalingBoxCollider->setEnabled(true);
        MovingObstaclePlacement::ResizeToSpeed(*_scalingBoxCollider, _modelLength, _speedFactor);
    }
    for (Engine::BoxCollider* collider : _nonScalingBoxColliders)
        if (collider) collider->setEnabled(true);
}

void DroneRideDroneObstacle::OnDisable() {
    // Disabling only stops the sounds; they are released in OnDestroy.
    _audioInstance.Stop();
    _passingAudioInstance.Stop();
}

void DroneRideDroneObstacle::OnDestroy() {
    _audioInstance.Release();
    _passingAudioInstance.Release();
}

void DroneRideDroneObstacle::OnInit(Run::Character::ICharacter* initCharacter) {
    (void)initCharacter;
    const bool moving = isMoving();
    SetMaterial(_freightRenderer, moving ? _freightMovingMaterial : _freightStaticMaterial);
    SetMaterial(_droneRenderer, moving ? _droneMovingMaterial : _droneStaticMaterial);
    // The freight box has a static material of its own but shares the moving one with the freight.
    SetMaterial(_freightBoxRenderer, moving ? _freightMovingMaterial : _freightBoxStaticMaterial);
    for (Engine::SceneObject* object : _activeIfMoving)
        SetActive(object, moving);
    for (Engine::SceneObject* object : _activeIfStatic)
        SetActive(object, !moving);
    for (Engine::Behaviour* animator : _hoverAnimators)
        if (animator) animator->setEnabled(!moving);
    SetActive(_flashingLight, moving);
    SetActive(_lens, moving);
    if (_glow) _glow->transform()->setLocalScale(Engine::Vector3(moving ? 1.0f : HoverGlowScale));
    _audioInstance.Create(_audioDefinition, modelRoot());
    _audioInstance.Play();
    _passingAudioInstance.Create(_passingAudioDefinition, modelRoot());
    if (moving) {
        // Place reads this meeting point, so it is stored first. A hovering drone needs neither,
        // as needsUpdate is false for it.
        _meetCharacterLocalPosition = transform()->localPosition();
        Place();
    }
    _headlightFlash.Init(*transform(), MovingObstaclePlacement::Runner(character()));
}

void DroneRideDroneObstacle::Place() {
    Engine::Transform* runner = MovingObstaclePlacement::Runner(character());
    Engine::Transform* model = modelRoot();
    // Without a runner or a model nothing changes, and the pass is not marked as done.
    if (!runner || !model) return;
    const Engine::Vector3 placed =
        MovingObstaclePlacement::PlaceModel(*transform(), _meetCharacterLocalPosition, *model, *runner, _speedFactor);
    const float distance = glm::length(runner->position() - placed);
    _audioInstance.SetVolume(ObstacleSound::VolumeAt(distance));
    _passingAudioInstance.SetVolume(ObstacleSound::VolumeAt(distance));
    // The difference is signed along z: a drone at 12 with the runner at 10 gives 2, below
    // PassingDistance, and one already behind the runner counts too. The flag allows one try until
    // OnChunkEntered clears it.
    if (!_hasPassed && placed.z - runner->position().z < PassingDistance) {
        _hasPassed = true;
        // One of the values 0, 1 and 2 lets the sound play. The flag is already set, so a failed
        // draw or a drone too far to the side is not tried again.
        if (Core::Util::HRandom::Range(0, 3) == 2 && !_passingAudioInstance.isPlaying() &&
            distance < PassingSoundDistance)
            _passingAudioInstance.Play();
    }
}

void DroneRideDroneObstacle::OnUpdate(float dt, bool asLevelProgress) {
    // With level progress the position is worked out afresh from the meeting point; without it,
    // each update adds a step to the last position.
    if (asLevelProgress) {
        Place();
        return;
    }
    Engine::Transform* model = modelRoot();
    IMovingObstacleContext* context = MovingObstacleServices::context();
    // The step needs the context's game speed, so without a context the drone stays where it is.
    if (!model || !context) return;
    // The drone's own forward, applied in the model's axes, as the drone's
    // designers placed their models.
    model->Translate(-transform()->forward() * (_speedFactor * dt * context->gameSpeed()), false);
}

void DroneRideDroneObstacle::OnDemolish(bool usingPhysics) {
    (void)usingPhysics;
    // The colliders go off at once, while the model stays visible until the delay has run out.
    ToggleColliders(false);
    MarkDemolished();
    SetActive(_particleExplosion, true);
    _audioInstance.Stop();
    _passingAudioInstance.Stop();
    // The provider itself may be empty, and calling an empty std::function throws, so it is tested
    // before its result is.
    if (IDroneRideDroneContext* context = Provider() ? Provider()() : nullptr) {
        // A shield spares the runner the slowdown only; the flash comes either way.
        if (!context->isShieldActive()) context->SlowDown(_slowdownCurve, _slowDownDuration);
        context->FlashScreen(_whiteFlashDuration);
    }
    // The delayed hiding needs an active object to run its routine on; otherwise the model is
    // hidden at once.
    if (isActiveAndEnabled()) StartRoutine(HideAfterDelay());
    else SetModelRootActive(false);
}

Engine::Routine DroneRideDroneObstacle::HideAfterDelay() {
    co_yield Engine::WaitForSeconds(_delayUntilDestroy);
    SetModelRootActive(false);
}

void DroneRideDroneObstacle::OnChunkDespawned() {
    Obstacle::OnChunkDespawned();
    // OnDemolish left the explosion active; it is switched off here so that it does not show on
    // the next use.
    SetActive(_particleExplosion, false);
    _headlightFlash.Cleanup();
}

void DroneRideDroneObstacle::Reflect(Engine::TypeBuilder<DroneRideDroneObstacle>& t) {
    // Only authored settings are registered. The pass flag, meeting point, model length, sounds
    // and warning light are run-time state and stay out.
    t.Name("DroneRideDroneObstacle")
        .Base<Obstacle>()
        .Field("_particleExplosion", &DroneRideDroneObstacle::_particleExplosion)
        .Field("_delayUntilDestroy", &DroneRideDroneObstacle::_delayUntilDestroy)
        .Field("_hoverAnimators", &DroneRideDroneObstacle::_hoverAnimators)
        .Field("_speedFactor", &DroneRideDroneObstacle::_speedFactor)
        .Field("_scalingBoxCollider", &DroneRideDroneObstacle::_scalingBoxCollider)
        .Field("_nonScalingBoxColliders", &DroneRideDroneObstacle::_nonScalingBoxColliders)
        .Field("_audioDefinition", &DroneRideDroneObstacle::_audioDefinition)
        .Field("_passingAudioDefinition", &DroneRideDroneObstacle::_passingAudioDefinition)
        .Field("_flashingLight", &DroneRideDroneObstacle::_flashingLight)
        .Field("_lens", &DroneRideDroneObstacle::_lens)
        .Field("_glow", &DroneRideDroneObstacle::_glow)
        .Field("_freightStaticMaterial", &DroneRideDroneObstacle::_freightStaticMaterial)
        .Field("_freightMovingMaterial", &DroneRideDroneObstacle::_freightMovingMaterial)
        .Field("_freightRenderer", &DroneRideDroneObstacle::_freightRenderer)
        .Field("_freightBoxStaticMaterial", &DroneRideDroneObstacle::_freightBoxStaticMaterial)
        .Field("_freightBoxRenderer", &DroneRideDroneObstacle::_freightBoxRenderer)
        .Field("_droneStaticMaterial", &DroneRideDroneObstacle::_droneStaticMaterial)
        .Field("_droneMovingMaterial", &DroneRideDroneObstacle::_droneMovingMaterial)
        .Field("_droneRenderer", &DroneRideDroneObstacle::_droneRenderer)
        .Field("_activeIfStatic", &DroneRideDroneObstacle::_activeIfStatic)
        .Field("_activeIfMoving", &DroneRideDroneObstacle::_activeIfMoving)
        .Field("_slowdownCurve", &DroneRideDroneObstacle::_slowdownCurve)
        .Field("_slowDownDuration", &DroneRideDroneObstacle::_slowDownDuration)
        .Field("_whiteFlashDuration", &DroneRideDroneObstacle::_whiteFlashDuration);
}

} // namespace Vellgate::Interactables
