#pragma once
// The base of every obstacle in a chunk. Obstacles are passive: the chunk
// drives them (DoInit when it is set up, OnChunkEntered when the runner
// enters it, DoUpdate every physics step, DoChunkDespawned when it goes
// back into its pool), the runner's collision code reads the tags of their
// colliders, and the level asks for demolitions.
//
// The first DoInit captures the local placement, takes the own transform
// as the model root when none is set and collects the colliders when none
// are listed; every DoInit puts the placement back (only when physics
// demolitions are allowed, since only they move it), turns the colliders
// and the model root on and clears isDemolished. A demolition turns the
// colliders off and hides the model root (with physics: DoDemolishPhysics,
// which hides it too until debris exists); a physics demolition of an
// obstacle that forbids it is a plain one. DoUpdate reaches OnUpdate only
// between DoInit and DoChunkDespawned and only when the kind needsUpdate.
//
// Events: onDemolished(obstacle) after each demolition.
//
// The validators back the design-time warnings ModelRootWarning,
// CollidersWarning and NestedObstacleGroupWarning; nothing fails at run
// time.

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "interactables/DemolishableObstacleTypes.h"
#include "interactables/ObjectGroup.h"

#include <vector>

namespace Engine {
class Collider;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Run::Character {
class ICharacter;
}

namespace Vellgate::Interactables {

class Obstacle : public Engine::Behaviour {
public:
    static constexpr const char* ModelRootWarning =
        "Consider assigning a model root (which is not the obstacle root Transform).\nHaving no model root, or using "
        "the obstacle root Transform, can lead to undesirable behaviour.";
    static constexpr const char* CollidersWarning = "Invalid colliders";
    static constexpr const char* NestedObstacleGroupWarning =
        "This obstacle contains nested obstacles that are not in the same object group as this obstacle. Consider "
        "assigning them to the same group";

    Obstacle() = default;
    // Designer fields only: a copy is uninitialised and captures its own
    // placement.
    Obstacle(const Obstacle& other);

    virtual bool needsUpdate() const = 0;
    virtual void OnChunkEntered() = 0;

    void DoInit(Run::Character::ICharacter* initCharacter);
    void DoUpdate(float dt, bool asLevelProgress);
    void DoChunkDespawned();
    void DoDemolish(bool usingPhysics);
    void SetModelRootActive(bool active);
    // Every collider on active objects at or below this one.
    std::vector<Engine::Collider*> GetColliders() const;
    void FindColliders();
    Engine::Transform* GetDefaultModelRoot() const { return transform(); }

    bool ValidateNestedObstacleGroups(ObjectGroup group) const;
    bool ValidateModelRoot(const Engine::Transform* root) const;
    bool ValidateColliders(const std::vector<Engine::Collider*>& colliders) const;

    bool isDemolished() const { return _isDemolished; }
    bool isInitialized() const { return _isInitialized; }
    bool allowDemolishWithPhysics() const { return _allowDemolishWithPhysics; }
    DemolishableObstacleTypes demolishableObstacleType() const { return _demolishableObstacleType; }
    Engine::Transform* modelRoot() const { return _modelRoot; }
    ObjectGroup objectGroup() const { return _objectGroup; }
    void setObjectGroup(ObjectGroup value) { _objectGroup = value; }
    const std::vector<Engine::Collider*>& colliders() const { return _colliders; }
    Run::Character::ICharacter* character() const { return _character; }
    Engine::EventView<Obstacle&> onDemolished() { return _onDemolished.view(); }

    Engine::Transform* _modelRoot = nullptr;
    bool _noColliders = false;
    std::vector<Engine::Collider*> _colliders;
    ObjectGroup _objectGroup = ObjectGroup::None;
    bool _allowDemolishWithPhysics = true;
    DemolishableObstacleTypes _demolishableObstacleType = DemolishableObstacleTypes::Small;

    static void Reflect(Engine::TypeBuilder<Obstacle>& t);

protected:
    void OnCloned(const Engine::CloneMap& map) override;

    virtual void OnUpdate(float dt, bool asLevelProgress) {
        (void)dt;
        (void)asLevelProgress;
    }
    virtual void OnChunkDespawned();
    virtual void OnInit(Run::Character::ICharacter* initCharacter) { (void)initCharacter; }
    virtual void OnDemolish(bool usingPhysics);
    virtual void DoDemolishPhysics();
    virtual void ToggleColliders(bool active);
    // Kinds whose model root may be their own transform (they move or
    // replace the whole obstacle) answer true.
    virtual bool AcceptsAnyModelRoot() const { return false; }
    // For kinds that replace the demolition and raise no onDemolished.
    void MarkDemolished() { _isDemolished = true; }

private:
    Run::Character::ICharacter* _character = nullptr;
    Engine::Vector3 _originalPosition{0.0f};
    Engine::Quaternion _originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Vector3 _originalScale{1.0f};
    bool _oneTimeInitializationDone = false;
    bool _isDemolished = false;
    bool _isInitialized = false;
    Engine::Event<Obstacle&> _onDemolished;
};

} // namespace Vellgate::Interactables
