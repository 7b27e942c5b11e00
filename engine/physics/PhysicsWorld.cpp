/*
 * Keeps the colliders and bodies of the one active world, finds trigger contacts in each step and
 * answers casts and overlap queries. Step lets the bodies apply their targets, compares the
 * overlapping pairs with those of the step before and then calls the receivers with enter, stay
 * and exit. Contacts and queries share one index, brought up to date on demand, which narrows by z
 * and leaves the rest to an exact shape test. Receivers may remove colliders while being called,
 * so deliveries carry registration numbers that are checked before each call.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/assets/ProjectSettings.h"
#include "engine/base/Errors.h"
#include "engine/loop/Console.h"
#include "engine/loop/FrameLoop.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerReceiver.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

PhysicsWorld* g_active = nullptr;

void CheckLayer(int layer, const char* name) {
    if (layer < 0 || layer >= PhysicsWorld::LayerCount) throw ArgumentOutOfRangeError(name);
}

Vector3 CheckedDirection(Vector3 direction) {
    const float len = glm::length(direction);
    // Written as a negated comparison so that a NaN length is rejected as well; isfinite catches
    // overflow to infinity.
    if (!(len > 1e-12f) || !std::isfinite(len))
        throw ArgumentError("Direction must be a non-zero vector.", "direction");
    return direction / len;
}

bool HitLess(const RaycastHit& x, const RaycastHit& y) {
    // Equal distances fall back to the id, so the order of hits does not depend on how the index
    // was walked.
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.collider->colliderId() < y.collider->colliderId();
}

bool IdLess(const Collider* x, const Collider* y) { return x->colliderId() < y->colliderId(); }

bool PairLess(const Collider* a1, const Collider* b1, const Collider* a2, const Collider* b2) {
    if (a1->colliderId() != a2->colliderId()) return a1->colliderId() < a2->colliderId();
    return b1->colliderId() < b2->colliderId();
}

// The z extent a cast can reach: from its start to its end (unbounded
// along z for an endless cast that moves along z), grown by its radius.
void CastReach(Vector3 origin, Vector3 dir, float maxDistance, float radius, float& low, float& high) {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Handled first because an endless cast without z motion would otherwise be given everything
    // below its start.
    if (dir.z == 0.0f) {
        low = high = origin.z;
    } else if (!std::isfinite(maxDistance)) {
        low = dir.z > 0.0f ? origin.z : -Infinity;
        high = dir.z > 0.0f ? Infinity : origin.z;
    } else {
        // From z 10 with dir.z 0.5 and maxDistance 20 the end is 20, so the cast reaches 10 to 20
        // before the margin is added.
        const float end = origin.z + dir.z * maxDistance;
        low = std::min(origin.z, end);
        high = std::max(origin.z, end);
    }
    low -= radius + BroadPhase::Slack(low);
    high += radius + BroadPhase::Slack(high);
}

template <class T>
void InsertById(std::vector<T*>& list, T* item) {
    // The list stays sorted by instance id, so the binary search finds the slot and an item
    // already there is not added twice.
    auto it = std::lower_bound(list.begin(), list.end(), item,
                               [](const T* x, const T* y) { return x->instanceId() < y->instanceId(); });
    if (it == list.end() || *it != item) list.insert(it, item);
}

template <class T>
void EraseItem(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

} // namespace

PhysicsWorld::PhysicsWorld() {
    if (g_active) throw InvalidOperationError("A physics world is already active.");
    _masks.fill(AllLayers);
    // Pooled objects come and go all the time; room for a live track's
    // colliders keeps their registration from allocating.
    _colliders.reserve(ColliderCapacity);
    _index.Reserve(ColliderCapacity);
    g_active = this;
}

PhysicsWorld::PhysicsWorld(FrameLoop& loop) : PhysicsWorld() {
    _loop = &loop;
    // The hook captures this, so the destructor has to remove it before the world goes away.
    _hook = loop.AddPhaseHook(FramePhase::Physics, PhaseOrder::PhysicsAfterBehaviours, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() {
    // Only the address is compared, so a loop that is no longer active is not touched through
    // _loop.
    if (_loop && FrameLoop::active() == _loop) _loop->RemovePhaseHook(_hook);
    // Colliders and bodies are not owned here; clearing their back pointers keeps those that
    // outlive the world from reaching it.
    for (Collider* c : _colliders)
        c->_world = nullptr;
    for (Rigidbody* b : _bodies)
        b->_world = nullptr;
    if (g_active == this) g_active = nullptr;
}

PhysicsWorld* PhysicsWorld::active() { return g_active; }

// ---- layers ----------------------------------------------------------------

bool PhysicsWorld::GetLayerCollision(int layer1, int layer2) const {
    CheckLayer(layer1, "layer1");
    CheckLayer(layer2, "layer2");
    return (_masks[static_cast<std::size_t>(layer1)] >> layer2) & 1u;
}

void PhysicsWorld::SetLayerCollision(int layer1, int layer2, bool collide) {
    CheckLayer(layer1, "layer1");
    CheckLayer(layer2, "layer2");
    auto& m1 = _masks[static_cast<std::size_t>(layer1)];
    auto& m2 = _masks[static_cast<std::size_t>(layer2)];
    // Both rows are written so the two layers agree: letting 3 and 5 collide sets bit 5 in mask 3
    // and bit 3 in mask 5. For a layer with itself both writes hit the same bit.
    if (collide) {
        m1 |= 1u << layer2;
        m2 |= 1u << layer1;
    } else {
        m1 &= ~(1u << layer2);
        m2 &= ~(1u << layer1);
    }
}

std::uint32_t PhysicsWorld::CollisionMask(int layer) const {
    CheckLayer(layer, "layer");
    return _masks[static_cast<std::size_t>(layer)];
}

// Replaces all rows as the settings give them. FindPairs reads only the row of the lower-id
// collider's layer, so the settings need to hold each pair of layers both ways.
void PhysicsWorld::SetCollisionMatrix(const ProjectSettings& settings) {
    for (int i = 0; i < LayerCount; ++i)
        _masks[static_cast<std::size_t>(i)] = settings.CollisionMask(i);
}

// ---- registration ------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider._world == this) return;
    // A collider belongs to one world at a time, so the previous one drops it, along with its open
    // contacts, before this one takes it.
    if (collider._world) collider._world->RemoveCollider(collider);
    collider._world = this;
    // A fresh number on each registration lets StillValid tell a collider that was removed and
    // added again from the one a delivery was made for.
    collider._registration = _nextRegistration++;
    InsertById(_colliders, &collider);
    _indexStale = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    if (collider._world != this) return;
    collider._world = nullptr;
    EraseItem(_colliders, &collider);
    // Index entries hold collider pointers, so the next use must rebuild rather than refresh.
    _indexStale = true;
    // Silently: a collider that goes away mid-contact reports no exit.
    std::erase_if(_pairs, [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body._world == this) return;
    if (body._world) body._world->RemoveBody(body);
    body._world = this;
    InsertById(_bodies, &body);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    if (body._world != this) return;
    body._world = nullptr;
    EraseItem(_bodies, &body);
}

// ---- the step ----------------------------------------------------------------

void PhysicsWorld::Step() {
    // Targets are applied first so that the pair search sees the placements they leave; deliveries
    // come last, once the pair lists are settled.
    for (Rigidbody* body : _bodies)
        if (body->alive()) body->ApplyTargets();
    FindPairs();
    Dispatch();
}

const BroadPhase& PhysicsWorld::Index() const {
    const std::uint64_t placements = Transform::placementVersion();
    const std::uint64_t shapes = Collider::shapeVersion();
    // The counters are compared on each use, so changes cost nothing here until something asks for
    // the index. Changed membership forces a full rebuild; otherwise Refresh is tried, and Rebuild
    // follows only when it returns false.
    if (_indexStale || placements != _indexedPlacements || shapes != _indexedShapes) {
        if (_indexStale || !_index.Refresh()) _index.Rebuild(_colliders);
        _indexStale = false;
        _indexedPlacements = placements;
        _indexedShapes = shapes;
    }
    return _index;
}

template <class Visit>
void PhysicsWorld::ForEachCandidate(float low, float high, Visit&& visit) const {
    if (std::isnan(low) || std::isnan(high)) {
        // No extent to go by: every collider is a candidate.
        low = -std::numeric_limits<float>::infinity();
        high = std::numeric_limits<float>::infinity();
    }
    Index().ForEachInRange(low, high, visit);
}

void PhysicsWorld::FindPairs() {
    _newPairs.clear();
    Index().ForEachOverlappingPair([this](const BroadPhase::Entry& x, const BroadPhase::Entry& y) {
        // As a pair is kept: lower id first, its shape first in the exact test.
        const BroadPhase::Entry& first = x.id < y.id ? x : y;
        const BroadPhase::Entry& second = x.id < y.id ? y : x;
        Collider* a = first.collider;
        Collider* b = second.collider;
        if (!a->alive() || !b->alive() || (!a->isTrigger() && !b->isTrigger())) return;
        if (a->sceneObject() == b->sceneObject()) return;
        if (!((_masks[static_cast<std::size_t>(a->layer())] >> b->layer()) & 1u)) return;
        if (PhysicsShape::Overlap(first.shape, second.shape)) _newPairs.push_back({a, b});
    });
    std::sort(_newPairs.begin(), _newPairs.end(),
              [](const Pair& x, const Pair& y) { return PairLess(x.a, x.b, y.a, y.b); });

    // Both lists are in (lower id, higher id) order: merge them.
    _deliveries.clear();
    auto key = [](const Pair& p) { return std::pair(p.a->colliderId(), p.b->colliderId()); };
    auto both = [&](Call call, const Pair& p) {
        // One contact gives two deliveries, so each side hears of the other; the registration
        // numbers are taken now and compared again at delivery.
        _deliveries.push_back({call, p.a, p.b, p.a->_registration, p.b->_registration});
        _deliveries.push_back({call, p.b, p.a, p.b->_registration, p.a->_registration});
    };
    // Walks both lists once. With old pairs (1,2), (1,4) and new pairs (1,4), (2,3) the result is
    // exit for (1,2), stay for (1,4) and enter for (2,3).
    std::size_t i = 0, j = 0;
    while (i < _pairs.size() || j < _newPairs.size()) {
        if (j == _newPairs.size() || (i < _pairs.size() && key(_pairs[i]) < key(_newPairs[j]))) {
            const Pair& old = _pairs[i++];
            // A side destroyed since the last step drops the pair silently.
            if (old.a->alive() && old.b->alive()) both(Call::Exit, old);
        } else if (i == _pairs.size() || key(_newPairs[j]) < key(_pairs[i])) {
            both(Call::Enter, _newPairs[j++]);
        } else {
            both(Call::Stay, _newPairs[j]);
            ++i;
            ++j;
        }
    }
    // All calls of one kind go out together, in the order of the Call values, and by receiver and
    // other id within a kind, so receivers see a repeatable order.
    std::sort(_deliveries.begin(), _deliveries.end(), [](const Delivery& x, const Delivery& y) {
        if (x.call != y.call) return x.call < y.call;
        if (x.receiver != y.receiver) return x.receiver->colliderId() < y.receiver->colliderId();
        return x.other->colliderId() < y.other->colliderId();
    });
    // Done before Dispatch, so a collider that a receiver removes is erased from the pairs the
    // next step compares against and gets no later exit.
    _pairs.swap(_newPairs);
}

// The number catches a collider that left and came back between the pair search and the call: same
// address and world, but a different registration.
bool PhysicsWorld::StillValid(const Collider& c, std::uint32_t registration) const {
    return c._world == this && c._registration == registration && c.alive();
}

void PhysicsWorld::Dispatch() {
    // Receivers run arbitrary code here, so each delivery is checked anew. A receiver must not
    // call Step, which would refill _deliveries under this loop.
    for (const Delivery& d : _deliveries) {
        if (!StillValid(*d.receiver, d.receiverRegistration) || !StillValid(*d.other, d.otherRegistration)) continue;
        SceneObject* object = d.receiver->sceneObject();
        if (!object) continue;
        // This call may lead to either collider being removed, which is why both are checked again
        // before the body's object is told.
        DeliverTo(*object, d);
        // A collider on a child of a body speaks for the body too: the
        // body's object hears its child colliders' contacts.
        if (const Rigidbody* body = d.receiver->attachedRigidbody(); body && body->sceneObject() != object &&
                                                                     StillValid(*d.receiver, d.receiverRegistration) &&
                                                                     StillValid(*d.other, d.otherRegistration))
            if (SceneObject* bodyObject = body->sceneObject()) DeliverTo(*bodyObject, d);
    }
    _receivers.clear();
}

void PhysicsWorld::DeliverTo(SceneObject& object, const Delivery& d) {
    _receivers.clear();
    object.GetComponents(_receivers);
    for (ITriggerReceiver* r : _receivers) {
        // The previous receiver may have disabled or destroyed either side.
        if (!StillValid(*d.receiver, d.receiverRegistration) || !StillValid(*d.other, d.otherRegistration)) break;
        // A receiver need not be a component: component is then null, the alive check is skipped,
        // and an exception is logged without one.
        auto* component = dynamic_cast<Component*>(r);
        if (component && !component->alive()) continue;
        if (auto* behaviour = dynamic_cast<Behaviour*>(r); behaviour && !behaviour->isActiveAndEnabled()) continue;
        // An exception is logged and the loop goes on, so one failing receiver does not keep the
        // others from their calls.
        try {
            switch (d.call) {
            case Call::Exit:
                r->OnTriggerExit(*d.other);
                break;
            case Call::Enter:
                r->OnTriggerEnter(*d.other);
                break;
            case Call::Stay:
                r->OnTriggerStay(*d.other);
                break;
            }
        } catch (...) {
            Console::LogException(std::current_exception(), component);
        }
    }
}

// ---- queries -----------------------------------------------------------------

bool PhysicsWorld::Accepts(const Collider& c, std::uint32_t layerMask, QueryTriggerInteraction triggers) const {
    if (!c.alive()) return false;
    if (triggers == QueryTriggerInteraction::Ignore && c.isTrigger()) return false;
    return (layerMask >> c.layer()) & 1u;
}

void PhysicsWorld::Cast(Vector3 origin, float radius, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                        QueryTriggerInteraction triggers, std::vector<RaycastHit>& hits) const {
    // Cleared before the arguments are checked, so hits is empty even when this throws.
    hits.clear();
    // isfinite is needed for NaN as well, which passes the test for negative values.
    if (radius < 0.0f || !std::isfinite(radius)) throw ArgumentOutOfRangeError("radius");
    // A unit direction makes hit distances and maxDistance lengths in world units, whatever length
    // the caller's vector had.
    const Vector3 dir = CheckedDirection(direction);
    float low = 0.0f, high = 0.0f;
    CastReach(origin, dir, maxDistance, radius, low, high);
    ForEachCandidate(low, high, [&](const BroadPhase::Entry& e) {
        Collider* c = e.collider;
        if (!Accepts(*c, layerMask, triggers)) return;
        const PhysicsShape& shape = e.shape;
        float distance = 0.0f;
        if (!shape.Cast(origin, dir, maxDistance, radius, distance)) return;
        RaycastHit hit;
        hit.collider = c;
        hit.distance = distance;
        if (distance == 0.0f) {
            hit.point = origin;
            hit.normal = -dir;
        } else {
            shape.ContactAt(origin + dir * distance, dir, radius, hit.point, hit.normal);
        }
        hits.push_back(hit);
    });
    std::sort(hits.begin(), hits.end(), HitLess);
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                           std::uint32_t layerMask, QueryTriggerInteraction triggers) const {
    // A ray is a sphere cast of radius 0, for which PhysicsShape::Cast skips shapes the start lies
    // strictly inside.
    return SphereCast(origin, 0.0f, direction, hit, maxDistance, layerMask, triggers);
}

void PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, std::vector<RaycastHit>& hits, float maxDistance,
                              std::uint32_t layerMask, QueryTriggerInteraction triggers) const {
    Cast(origin, 0.0f, direction, maxDistance, layerMask, triggers, hits);
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                              std::uint32_t layerMask, QueryTriggerInteraction triggers) const {
    if (radius < 0.0f || !std::isfinite(radius)) throw ArgumentOutOfRangeError("radius");
    const Vector3 dir = CheckedDirection(direction);
    // The nearest only, without a list: keeps a single query allocation-free.
    bool found = false;
    const BroadPhase::Entry* best = nullptr;
    float bestDistance = 0.0f;
    float low = 0.0f, high = 0.0f;
    CastReach(origin, dir, maxDistance, radius, low, high);
    ForEachCandidate(low, high, [&](const BroadPhase::Entry& e) {
        if (!Accepts(*e.collider, layerMask, triggers)) return;
        float distance = 0.0f;
        if (!e.shape.Cast(origin, dir, maxDistance, radius, distance)) return;
        // Ties keep the lower id.
        if (!found || distance < bestDistance || (distance == bestDistance && e.id < best->id)) {
            found = true;
            // best points into the index, which the query does not change, so it holds until the
            // contact is worked out for the one winner.
            best = &e;
            bestDistance = distance;
        }
    });
    if (!found) return false;
    // Reached only with a hit, so the caller's hit keeps its old contents when nothing is found.
    hit = RaycastHit{};
    hit.collider = best->collider;
    hit.distance = bestDistance;
    if (bestDistance == 0.0f) {
        hit.point = origin;
        hit.normal = -dir;
    } else {
        best->shape.ContactAt(origin + dir * bestDistance, dir, radius, hit.point, hit.normal);
    }
    return true;
}

void PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction, std::vector<RaycastHit>& hits,
                                 float maxDistance, std::uint32_t layerMask, QueryTriggerInteraction triggers) const {
    Cast(origin, radius, direction, maxDistance, layerMask, triggers, hits);
}

void PhysicsWorld::Overlap(const PhysicsShape& shape, std::uint32_t layerMask, QueryTriggerInteraction triggers,
                           std::vector<Collider*>& results) const {
    results.clear();
    const Bounds bounds = shape.WorldBounds();
    const float low = bounds.min().z, high = bounds.max().z;
    ForEachCandidate(low - BroadPhase::Slack(low), high + BroadPhase::Slack(high), [&](const BroadPhase::Entry& e) {
        if (Accepts(*e.collider, layerMask, triggers) && PhysicsShape::Overlap(shape, e.shape))
            results.push_back(e.collider);
    });
    // Candidates come in z order; the promise is id order.
    std::sort(results.begin(), results.end(), IdLess);
}

// Returns candidates by z range alone: no x or y test, no layer or trigger filter and no alive
// check, so the caller has to do its own.
void PhysicsWorld::CollidersNear(const Bounds& box, std::vector<Collider*>& results) const {
    results.clear();
    const float low = box.min().z, high = box.max().z;
    ForEachCandidate(low - BroadPhase::Slack(low), high + BroadPhase::Slack(high),
                     [&](const BroadPhase::Entry& e) { results.push_back(e.collider); });
    std::sort(results.begin(), results.end(), IdLess);
}

void PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::vector<Collider*>& results, std::uint32_t layerMask,
                                 QueryTriggerInteraction triggers) const {
    if (radius < 0.0f || !std::isfinite(radius)) throw ArgumentOutOfRangeError("radius");
    Overlap(PhysicsShape::Sphere(center, radius), layerMask, triggers, results);
}

void PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                              std::vector<Collider*>& results, std::uint32_t layerMask,
                              QueryTriggerInteraction triggers) const {
    Overlap(PhysicsShape::Box(center, halfExtents, orientation), layerMask, triggers, results);
}

int PhysicsWorld::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                     Quaternion orientation, std::uint32_t layerMask,
                                     QueryTriggerInteraction triggers) const {
    // Results pass through a member list whose storage is reused, so calls must not run at the
    // same time.
    Overlap(PhysicsShape::Box(center, halfExtents, orientation), layerMask, triggers, _overlapScratch);
    // Extra results are dropped from the high-id end: five overlaps and room for three give the
    // three lowest ids and return 3.
    const std::size_t count = std::min(results.size(), _overlapScratch.size());
    std::copy_n(_overlapScratch.begin(), count, results.begin());
    return static_cast<int>(count);
}

void PhysicsWorld::OverlapCapsule(Vector3 point0, Vector3 point1, float radius, std::vector<Collider*>& results,
                                  std::uint32_t layerMask, QueryTriggerInteraction triggers) const {
    // Checked before the shape is built, since a negative radius would shrink its bounds and
    // reach.
    if (radius < 0.0f || !std::isfinite(radius)) throw ArgumentOutOfRangeError("radius");
    Overlap(PhysicsShape::Capsule(point0, point1, radius), layerMask, triggers, results);
}

} // namespace Engine
