#include "interactables/Obstacle.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Vellgate::Interactables {

Obstacle::Obstacle(const Obstacle& other)
    : Engine::Behaviour(other), _objectGroup(other._objectGroup),
      _demolishableObstacleType(other._demolishableObstacleType),
      _allowDemolishWithPhysics(other._allowDemolishWithPhysics), _model(other._model) {}

void Obstacle::OnCloned(const Engine::CloneMap& map) { _model = map.Map(_model); }

void Obstacle::Awake() {
    // The template placement, taken before any demolition can move it.
    _storedLocalPosition = transform()->localPosition();
    _storedLocalRotation = transform()->localRotation();
    _colliders.clear();
    sceneObject()->GetComponentsInChildren(_colliders, true);
}

void Obstacle::DoInit(Run::Character::ICharacter* character) {
    if (_allowDemolishWithPhysics) {
        transform()->setLocalPosition(_storedLocalPosition);
        transform()->setLocalRotation(_storedLocalRotation);
    }
    SetCollidersEnabled(true);
    if (_model) _model->SetActive(true);
    _isDemolished = false;
    _isInitialized = true;
    OnInit(character);
}

void Obstacle::DoUpdate(float dt, bool asLevelProgress) {
    if (needsUpdate() && _isInitialized) OnUpdate(dt, asLevelProgress);
}

void Obstacle::DoDemolish(bool withPhysics) {
    // A physics demolition hides the model the same way until debris exists.
    SetCollidersEnabled(false);
    if (_model) _model->SetActive(false);
    _isDemolished = true;
    OnDemolish(withPhysics);
    _demolished.Publish(*this);
}

void Obstacle::DoChunkDespawned() {
    _isInitialized = false;
    if (_model) _model->SetActive(true);
    OnChunkDespawned();
}

void Obstacle::SetCollidersEnabled(bool enabled) {
    for (Engine::Collider* collider : _colliders)
        collider->setEnabled(enabled);
}

void Obstacle::Reflect(Engine::TypeBuilder<Obstacle>& t) {
    t.Name("Obstacle")
        .Base<Engine::Behaviour>()
        .Field("_objectGroup", &Obstacle::_objectGroup)
        .Field("_allowDemolishWithPhysics", &Obstacle::_allowDemolishWithPhysics)
        .Field("_model", &Obstacle::_model);
}

} // namespace Vellgate::Interactables
