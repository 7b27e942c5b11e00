/*
 * Takes an obstacle through its pooled life: the Do methods keep placement, colliders, model root
 * and flags in step, then hand over to the virtual On hooks that each kind can override. Updates
 * pass only after a DoInit, and a despawn shuts them off until the next one. Hiding works on the
 * model root's object while colliders are switched one by one, so a kind can change either without
 * the other. The Validate methods only read state and report.
 */
#include "interactables/Obstacle.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Vellgate::Interactables {

// The pointers copied here still name the source's model root and colliders until OnCloned maps
// them. The event is left out of the list, so the copy starts with no subscribers.
Obstacle::Obstacle(const Obstacle& other)
    : Engine::Behaviour(other), _modelRoot(other._modelRoot), _noColliders(other._noColliders),
      _colliders(other._colliders), _objectGroup(other._objectGroup),
      _allowDemolishWithPhysics(other._allowDemolishWithPhysics),
      _demolishableObstacleType(other._demolishableObstacleType) {}

void Obstacle::OnCloned(const Engine::CloneMap& map) {
    _modelRoot = map.Map(_modelRoot);
    for (Engine::Collider*& collider : _colliders)
        collider = map.Map(collider);
    // The colliders are found at the first Init, which for a chunk
    // instance's obstacle may come late in a run: the room for them is
    // made with the copy.
    if (!_noColliders && _colliders.empty()) {
        // Inactive children are counted too, so the room covers whichever of them are active when
        // FindColliders runs; its clear() keeps the capacity.
        std::vector<Engine::Collider*> all;
        sceneObject()->GetComponentsInChildren(all, true);
        _colliders.reserve(all.size());
    }
}

void Obstacle::DoInit(Run::Character::ICharacter* initCharacter) {
    _character = initCharacter;
    Engine::Transform* own = transform();
    // Captured before the restore below and only once: a later DoInit may find the obstacle where
    // a physics demolition left it, and that must not become the original placement.
    if (!_oneTimeInitializationDone) {
        _originalPosition = own->localPosition();
        _originalRotation = own->localRotation();
        _originalScale = own->localScale();
        if (!_modelRoot) _modelRoot = GetDefaultModelRoot();
        if (!_noColliders && _colliders.empty()) FindColliders();
        _oneTimeInitializationDone = true;
    }
    if (_allowDemolishWithPhysics) {
        own->setLocalPosition(_originalPosition);
        own->setLocalRotation(_originalRotation);
        own->setLocalScale(_originalScale);
    }
    ToggleColliders(true);
    SetModelRootActive(true);
    _isDemolished = false;
    // The hook runs after the base state is restored, so a kind can override any of it. The flag
    // follows, so a first OnInit still sees isInitialized() false.
    OnInit(initCharacter);
    _isInitialized = true;
}

void Obstacle::DoUpdate(float dt, bool asLevelProgress) {
    if (needsUpdate() && _isInitialized) OnUpdate(dt, asLevelProgress);
}

void Obstacle::DoChunkDespawned() {
    _isInitialized = false;
    OnChunkDespawned();
}

// Only the model root comes back here; colliders and isDemolished stay as a demolition left them
// until the next DoInit.
void Obstacle::OnChunkDespawned() { SetModelRootActive(true); }

void Obstacle::DoDemolish(bool usingPhysics) { OnDemolish(usingPhysics && _allowDemolishWithPhysics); }

void Obstacle::OnDemolish(bool usingPhysics) {
    ToggleColliders(false);
    if (usingPhysics) DoDemolishPhysics();
    else SetModelRootActive(false);
    // Set before publishing, so listeners already see isDemolished() true. An override that skips
    // this method has to call MarkDemolished itself.
    _isDemolished = true;
    _onDemolished.Publish(*this);
}

void Obstacle::DoDemolishPhysics() { SetModelRootActive(false); }

void Obstacle::SetModelRootActive(bool active) {
    // When the model root is the obstacle's own transform, this switches the whole obstacle
    // object, not just its visuals.
    if (_modelRoot) _modelRoot->sceneObject()->SetActive(active);
}

void Obstacle::ToggleColliders(bool active) {
    if (_noColliders) return;
    for (Engine::Collider* collider : _colliders)
        if (collider && collider->alive()) collider->setEnabled(active);
}

void Obstacle::FindColliders() {
    _colliders.clear();
    sceneObject()->GetComponentsInChildren(_colliders, false);
}

// Searches afresh on each call and ignores both _colliders and _noColliders, so the result can
// differ from colliders().
std::vector<Engine::Collider*> Obstacle::GetColliders() const {
    std::vector<Engine::Collider*> colliders;
    sceneObject()->GetComponentsInChildren(colliders, false);
    return colliders;
}

bool Obstacle::ValidateNestedObstacleGroups(ObjectGroup group) const {
    std::vector<Obstacle*> nested;
    sceneObject()->GetComponentsInChildren(nested, true);
    // The search also returns this obstacle, hence the skip. Groups must be equal, not merely
    // overlap: First (1) against First|Second (3) fails.
    for (const Obstacle* obstacle : nested)
        if (obstacle != this && obstacle->objectGroup() != group) return false;
    return true;
}

bool Obstacle::ValidateModelRoot(const Engine::Transform* root) const {
    if (AcceptsAnyModelRoot()) return true;
    return root && root != transform();
}

bool Obstacle::ValidateColliders(const std::vector<Engine::Collider*>& colliders) const {
    if (_noColliders) return true;
    if (colliders.empty()) return false;
    for (const Engine::Collider* collider : colliders)
        if (!collider || !collider->alive()) return false;
    return true;
}

void Obstacle::Reflect(Engine::TypeBuilder<Obstacle>& t) {
    t.Name("Obstacle")
        .Base<Engine::Behaviour>()
        .Field("_modelRoot", &Obstacle::_modelRoot)
        .Field("_noColliders", &Obstacle::_noColliders)
        .Field("_colliders", &Obstacle::_colliders)
        .Field("_objectGroup", &Obstacle::_objectGroup)
        .Field("_allowDemolishWithPhysics", &Obstacle::_allowDemolishWithPhysics)
        .Field("_demolishableObstacleType", &Obstacle::_demolishableObstacleType);
}

} // namespace Vellgate::Interactables
