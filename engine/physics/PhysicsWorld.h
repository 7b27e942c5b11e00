#pragma once
// The physics of the running engine: the colliders and bodies that are
// enabled, the 32 x 32 layer collision matrix, the per-step work and the
// queries.
//
// Made with a FrameLoop, the world plugs its step into the physics phase
// after the behaviours' physics step (PhaseOrder::PhysicsAfterBehaviours),
// so it runs once per fixed step; made without one, tests call Step(). One
// step: kinematic targets are applied (bodies in id order), then trigger
// pairs are found (a trigger and any other collider, enabled, alive, on
// layers that collide, not on the same object, whose shapes touch) and
// dispatched: leaves, then entries, then stays, each
// in (receiver collider id, other collider id) order, to the
// ITriggerReceiver components of the receiver collider's object and then,
// when the collider sits below a Rigidbody on another object, to those of
// the body's object. A pair
// has no stay in the step of its entry. A collider that is disabled or
// destroyed (also by a callback during the dispatch) drops its pairs
// silently: neither side gets an exit, and calls still queued for it are
// skipped. Exceptions from receivers are logged to the Console; the
// dispatch goes on.
//
// Pairs and queries look only at colliders whose z extents meet (the
// BroadPhase index, rebuilt when a collider joins or leaves or any
// placement or collider geometry changed since it was built); what they
// find and its order are those of testing every collider.
//
// Queries use a layer mask (bit n for layer n), not the matrix, and hit
// triggers unless told to ignore them. Casts report hits sorted by distance
// then collider id, overlaps sorted by collider id; a cast that starts
// touching a collider reports it at distance 0. The *All and Overlap forms
// clear and fill the caller's vector, so a kept vector allocates nothing in
// steady state.
//
// Fails: a second active world throws InvalidOperationError; layers outside
// 0..31 throw ArgumentOutOfRangeError("layer1"/"layer2"/"layer"); a zero
// direction throws ArgumentError("direction"); a negative radius throws
// ArgumentOutOfRangeError("radius").

#include "engine/base/Math.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace Engine {

class Collider;
class FrameLoop;
class ITriggerReceiver;
class ProjectSettings;
class Rigidbody;
class SceneObject;
struct PhysicsShape;

class PhysicsWorld {
public:
    static constexpr int LayerCount = 32;
    static constexpr std::size_t ColliderCapacity = 4096;
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    explicit PhysicsWorld(FrameLoop& loop);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld* active();

    void Step();
    // Queries and trigger searches read transforms when they run, so a
    // teleported object is already where it was put: nothing is pending.
    // Callers that teleport call it all the same, to say the world must see
    // the new placement now.
    void SyncTransforms() {}

    // ---- layers ----
    bool GetLayerCollision(int layer1, int layer2) const;
    void SetLayerCollision(int layer1, int layer2, bool collide); // both halves
    std::uint32_t CollisionMask(int layer) const;
    void SetCollisionMatrix(const ProjectSettings& settings);

    // ---- queries ----
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                 std::uint32_t layerMask = AllLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) const;
    void RaycastAll(Vector3 origin, Vector3 direction, std::vector<RaycastHit>& hits, float maxDistance = Infinity,
                    std::uint32_t layerMask = AllLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) const;
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                    std::uint32_t layerMask = AllLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) const;
    void SphereCastAll(Vector3 origin, float radius, Vector3 direction, std::vector<RaycastHit>& hits,
                       float maxDistance = Infinity, std::uint32_t layerMask = AllLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) const;
    void OverlapSphere(Vector3 center, float radius, std::vector<Collider*>& results,
                       std::uint32_t layerMask = AllLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) const;
    void OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, std::vector<Collider*>& results,
                    std::uint32_t layerMask = AllLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) const;
    // The overlap into a caller's fixed buffer: fills at most results.size()
    // slots with the overlapping colliders of lowest id, in id order, and
    // gives how many it filled; colliders beyond the buffer are not seen.
    // Allocates nothing once the world's scratch list has grown.
    int OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                           Quaternion orientation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f),
                           std::uint32_t layerMask = AllLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) const;
    void OverlapCapsule(Vector3 point0, Vector3 point1, float radius, std::vector<Collider*>& results,
                        std::uint32_t layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) const;

    // Every collider whose z extent may meet the box's, in id order: the
    // candidates for a caller that tests each one itself (the controller's
    // move); clears and fills the caller's vector.
    void CollidersNear(const Bounds& box, std::vector<Collider*>& results) const;

    // Enabled colliders in id order (read-only view for tools and tests).
    const std::vector<Collider*>& colliders() const { return _colliders; }
    // Trigger pairs found by the last step.
    int triggerPairCount() const { return static_cast<int>(_pairs.size()); }

    // ---- used by Collider and Rigidbody ----
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);

private:
    struct Pair {
        Collider* a; // lower id
        Collider* b;
    };
    enum class Call : int { Exit = 0, Enter = 1, Stay = 2 };
    struct Delivery {
        Call call;
        Collider* receiver;
        Collider* other;
        std::uint32_t receiverRegistration;
        std::uint32_t otherRegistration;
    };

    bool Accepts(const Collider& c, std::uint32_t layerMask, QueryTriggerInteraction triggers) const;
    void Cast(Vector3 origin, float radius, Vector3 direction, float maxDistance, std::uint32_t layerMask,
              QueryTriggerInteraction triggers, std::vector<RaycastHit>& hits) const;
    void Overlap(const PhysicsShape& shape, std::uint32_t layerMask, QueryTriggerInteraction triggers,
                 std::vector<Collider*>& results) const;
    void FindPairs();
    void Dispatch();
    void DeliverTo(SceneObject& object, const Delivery& d);
    bool StillValid(const Collider& c, std::uint32_t registration) const;
    // The index, brought up to date with the colliders as they are now.
    const BroadPhase& Index() const;
    // visit(entry) for each collider whose z extent may meet [low, high].
    template <class Visit>
    void ForEachCandidate(float low, float high, Visit&& visit) const;

    std::array<std::uint32_t, LayerCount> _masks;
    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    std::vector<Pair> _pairs;
    std::vector<Pair> _newPairs;
    std::vector<Delivery> _deliveries;
    std::vector<ITriggerReceiver*> _receivers;
    std::uint32_t _nextRegistration = 1;
    // Queries are const but keep the index: it only mirrors the colliders.
    mutable BroadPhase _index;
    mutable std::vector<Collider*> _overlapScratch;
    mutable bool _indexStale = true;
    mutable std::uint64_t _indexedPlacements = 0;
    mutable std::uint64_t _indexedShapes = 0;
    FrameLoop* _loop = nullptr;
    std::uint64_t _hook = 0;
};

} // namespace Engine
