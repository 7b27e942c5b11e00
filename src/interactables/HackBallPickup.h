#pragma once
// A hack ball waiting on the track: pooled through its class pool, it
// carries a ball from the typed ball pool (PoolFactory::GetTypedPool<
// HackBallSceneObject>, looked up at each spawn) at its modelAnchor, 0.5 above the anchor, and
// records the ball's fate in the current run's IHackBallRunData.
//
// Spawn: the ball is taken; when the run data already has a state for the
// pickup's id the pickup isBeyondGetAway (the track started again at its
// first chunk and a pooled chunk came back with the same spawner) and
// records nothing more; otherwise its state starts as CouldNotPickup.
// DetachHackBall hands the ball to a hand (local position zero, scale 1)
// and records PickedUp. Despawn with the ball still on: the ball goes back
// to its pool, and when the runner is past the anchor (greater world z) the
// state becomes Missed; then the pickup takes a new random id. A pickup
// spawned by a spawner carries the spawner's id (SpawnWithID) from the
// start of its spawn handling.
//
// InitializeType hands the class the run context (for the runner's
// position) and the current run data; without either the pickup records
// nothing. Without a ball pool the pickup carries no ball.

#include "interactables/InteractableObject.h"

#include <functional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

class HackBallSceneObject;
class IHackBallRunData;
class IPickupRunContext;

class HackBallPickup : public InteractableObject<HackBallPickup> {
public:
    using RunContextProvider = std::function<IPickupRunContext*()>;
    using RunDataProvider = std::function<IHackBallRunData*()>;

    HackBallPickup();
    // Designer fields only: a copy takes a new id and carries no ball.
    HackBallPickup(const HackBallPickup& other);

    static void InitializeType(RunContextProvider runContext, RunDataProvider runData);
    static void ResetTypeForTests();

    // Spawns a pickup from the pool at the parent (local position zero)
    // with the given id in place before its spawn handling.
    static HackBallPickup* SpawnWithID(Engine::Transform* parent, const std::string& id);

    // Hands the carried ball to newParent; null when it carries none.
    HackBallSceneObject* DetachHackBall(Engine::Transform* newParent);

    Engine::Transform* modelContainer() const { return modelAnchor ? modelAnchor : transform(); }
    HackBallSceneObject* hackBallInstance() const { return _hackBallInstance; }
    bool hasHackBallInstance() const { return _hackBallInstance != nullptr; }
    const std::string& id() const { return _id; }
    bool isBeyondGetAway() const { return _isBeyondGetAway; }

    Engine::Transform* modelAnchor = nullptr;

    static void Reflect(Engine::TypeBuilder<HackBallPickup>& t);

protected:
    void OnSpawn() override;
    void OnDespawn() override;

private:
    static IHackBallRunData* RunData();

    HackBallSceneObject* _hackBallInstance = nullptr;
    std::string _id;
    bool _isBeyondGetAway = true;
};

} // namespace Vellgate::Interactables
