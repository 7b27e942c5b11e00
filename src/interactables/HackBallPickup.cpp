/*
 * Carries one ball per spawn and writes what became of it into the run data under the pickup's id.
 * OnSpawn takes the ball and opens the record; after that DetachHackBall or OnDespawn, whichever
 * comes first, clears the held pointer and settles the ball. The _isBeyondGetAway flag, decided at
 * spawn, blocks later writes for an id that was already recorded. The run data is asked for
 * through the provider at each use and not kept.
 */
#include "interactables/HackBallPickup.h"

#include "core/pools/PoolFactory.h"
#include "engine/base/Guid.h"
#include "engine/reflect/TypeBuilder.h"
#include "interactables/HackBallSceneObject.h"
#include "interactables/IHackBallRunData.h"
#include "interactables/IPickupRunContext.h"

namespace Vellgate::Interactables {

namespace {
struct PickupTypeWide {
    HackBallPickup::RunContextProvider runContext;
    HackBallPickup::RunDataProvider runData;
};
PickupTypeWide& PickupType() {
    static PickupTypeWide type;
    return type;
}
// Looked up at each spawn (a few per chunk): the pools are made anew by
// every start-up, so a pool kept here could outlive its template.
std::shared_ptr<Core::Pools::Pool<HackBallSceneObject>> PickupBallPool() {
    try {
        return Core::Pools::PoolFactory::GetTypedPool<HackBallSceneObject>();
    } catch (const Engine::ArgumentError&) {
        return nullptr; // no ball pool (yet): the pickup carries none
    }
}
std::string NewPickupId() { return Engine::Guid::NewGuid().ToString(); }
} // namespace

HackBallPickup::HackBallPickup() : _id(NewPickupId()) {}

HackBallPickup::HackBallPickup(const HackBallPickup& other)
    : InteractableObject<HackBallPickup>(other), modelAnchor(other.modelAnchor), _id(NewPickupId()) {}

void HackBallPickup::InitializeType(RunContextProvider runContext, RunDataProvider runData) {
    PickupType().runContext = std::move(runContext);
    PickupType().runData = std::move(runData);
}

void HackBallPickup::ResetTypeForTests() { PickupType() = PickupTypeWide{}; }

IHackBallRunData* HackBallPickup::RunData() { return PickupType().runData ? PickupType().runData() : nullptr; }

HackBallPickup* HackBallPickup::SpawnWithID(Engine::Transform* parent, const std::string& id) {
    auto& classPool = pool();
    if (!classPool) throw Engine::InvalidOperationError("The pickup class HackBallPickup has no pool yet");
    HackBallPickup* pickup =
        classPool->Get(parent, parent ? parent->position() : Engine::Vector3(0.0f), Engine::QuaternionIdentity);
    // Has to sit between Get and Spawn, because OnSpawn looks the id up in the run data; set any
    // later, the ball would be filed under the pickup's random id.
    pickup->_id = id;
    return Spawn(pickup);
}

void HackBallPickup::OnSpawn() {
    InteractableObject<HackBallPickup>::OnSpawn();
    if (auto balls = PickupBallPool()) {
        Engine::Transform* anchor = modelContainer();
        _hackBallInstance =
            balls->Get(anchor, anchor->position() + Engine::Vector3(0.0f, 0.5f, 0.0f), Engine::QuaternionIdentity);
    }
    IHackBallRunData* data = RunData();
    // Missing run data counts as beyond too, which is why the next line can use data without a
    // null check of its own.
    _isBeyondGetAway = !data || data->HasHackBallState(_id);
    if (!_isBeyondGetAway) data->AddHackBallState(_id, HackBallBallStates::CouldNotPickup);
}

HackBallSceneObject* HackBallPickup::DetachHackBall(Engine::Transform* newParent) {
    HackBallSceneObject* ball = _hackBallInstance;
    if (!ball) return nullptr;
    ball->transform()->SetParent(newParent, false);
    ball->transform()->setLocalPosition(Engine::Vector3(0.0f));
    // The ball comes from its pool at scale 3, so the size for the hand is set here.
    ball->transform()->setLocalScale(Engine::Vector3(1.0f));
    // Cleared so that OnDespawn neither sends a ball now in a hand back to its pool nor overwrites
    // PickedUp with Missed.
    _hackBallInstance = nullptr;
    if (!_isBeyondGetAway)
        if (IHackBallRunData* data = RunData()) data->UpdateHackBallState(_id, HackBallBallStates::PickedUp);
    return ball;
}

void HackBallPickup::OnDespawn() {
    InteractableObject<HackBallPickup>::OnDespawn();
    if (HackBallSceneObject* ball = _hackBallInstance) {
        _hackBallInstance = nullptr;
        ball->Despawn();
        IPickupRunContext* context = PickupType().runContext ? PickupType().runContext() : nullptr;
        Engine::Transform* runner = context ? context->runnerTransform() : nullptr;
        // The runner must be strictly past the anchor: a runner at z 52 with the anchor at 50
        // records Missed, while one at exactly 50 leaves the state at CouldNotPickup.
        if (runner && runner->position().z > modelContainer()->position().z && !_isBeyondGetAway)
            if (IHackBallRunData* data = RunData()) data->UpdateHackBallState(_id, HackBallBallStates::Missed);
    }
    // A pooled pickup that is reused without SpawnWithID would otherwise find its previous ball's
    // state and count as beyond.
    _id = NewPickupId();
}

void HackBallPickup::Reflect(Engine::TypeBuilder<HackBallPickup>& t) {
    t.Name("HackBallPickup").Base<Engine::Behaviour>().Field("_modelAnchor", &HackBallPickup::modelAnchor);
}

} // namespace Vellgate::Interactables
