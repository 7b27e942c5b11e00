#pragma once
// An obstacle component in a chunk, found among a collider's parents. The
// chunk drives it: DoInit when the chunk is set up (restores the placement
// a physics demolition may have moved, turns colliders and model back on),
// OnChunkEntered when the runner enters the chunk, DoUpdate every physics
// step (only obstacles that need updates and are initialised run their
// own update), DoDemolish when its group is demolished, DoChunkDespawned
// when the chunk goes back into its pool (shows the model again).
//
// Events: demolished(obstacle) after DoDemolish.

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "interactables/DemolishableObstacleTypes.h"
#include "interactables/ObjectGroup.h"

#include <vector>

namespace Engine {
class Collider;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Run::Character {
class ICharacter;
}

namespace Vellgate::Interactables {

class Obstacle : public Engine::Behaviour {
public:
    Obstacle() = default;
    Obstacle(const Obstacle& other);

    void DoInit(Run::Character::ICharacter* character);
    virtual void OnChunkEntered() {}
    void DoUpdate(float dt, bool asLevelProgress);
    void DoDemolish(bool withPhysics);
    void DoChunkDespawned();

    bool isDemolished() const { return _isDemolished; }
    bool isInitialized() const { return _isInitialized; }
    bool allowDemolishWithPhysics() const { return _allowDemolishWithPhysics; }
    ObjectGroup objectGroup() const { return _objectGroup; }
    // The size class, which scores the obstacle when it is demolished.
    DemolishableObstacleTypes demolishableObstacleType() const { return _demolishableObstacleType; }
    Engine::EventView<Obstacle&> demolished() { return _demolished.view(); }

    ObjectGroup _objectGroup = ObjectGroup::None;
    DemolishableObstacleTypes _demolishableObstacleType = DemolishableObstacleTypes::Small;
    bool _allowDemolishWithPhysics = false;
    // The visible part; none leaves only the colliders to switch.
    Engine::SceneObject* _model = nullptr;

    static void Reflect(Engine::TypeBuilder<Obstacle>& t);

protected:
    void Awake() override;
    void OnCloned(const Engine::CloneMap& map) override;

    virtual bool needsUpdate() const { return false; }
    virtual void OnInit(Run::Character::ICharacter* character) { (void)character; }
    virtual void OnUpdate(float dt, bool asLevelProgress) {
        (void)dt;
        (void)asLevelProgress;
    }
    virtual void OnDemolish(bool withPhysics) { (void)withPhysics; }
    virtual void OnChunkDespawned() {}

private:
    void SetCollidersEnabled(bool enabled);

    bool _isDemolished = false;
    bool _isInitialized = false;
    Engine::Vector3 _storedLocalPosition{0.0f};
    Engine::Quaternion _storedLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<Engine::Collider*> _colliders;
    Engine::Event<Obstacle&> _demolished;
};

} // namespace Vellgate::Interactables
