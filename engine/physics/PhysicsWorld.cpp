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

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

PhysicsWorld* g_active = nullptr;

void CheckLayer(int layer, const char* name) {
    if (layer < 0 || layer >= PhysicsWorld::LayerCount) throw ArgumentOutOfRangeError(name);
}

Vector3 CheckedDirection(Vector3 direction) {
    const float len = glm::length(direction);
    if (!(len > 1e-12f) || !std::isfinite(len)) throw ArgumentError("Direction must be a non-zero vector.", "direction");
    return direction / len;
}

bool HitLess(const RaycastHit& x, const RaycastHit& y) {
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.collider->colliderId() < y.collider->colliderId();
}

bool IdLess(const Collider* x, const Collider* y) { return x->colliderId() < y->colliderId(); }

template <class T>
void InsertById(std::vector<T*>& list, T* item) {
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
    g_active = this;
}

PhysicsWorld::PhysicsWorld(FrameLoop& loop) : PhysicsWorld() {
    _loop = &loop;
    _hook = loop.AddPhaseHook(FramePhase::Physics, PhaseOrder::PhysicsAfterBehaviours, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() {
    if (_loop && FrameLoop::active() == _loop) _loop->RemovePhaseHook(_hook);
    for (Collider* c : _colliders) c->_world = nullptr;
    for (Rigidbody* b : _bodies) b->_world = nullptr;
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

void PhysicsWorld::SetCollisionMatrix(const ProjectSettings& settings) {
    for (int i = 0; i < LayerCount; ++i) _masks[static_cast<std::size_t>(i)] = settings.CollisionMask(i);
}

// ---- registration ------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider._world == this) return;
    if (collider._world) collider._world->RemoveCollider(collider);
    collider._world = this;
    collider._registration = _nextRegistration++;
    InsertById(_colliders, &collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    if (collider._world != this) return;
    collider._world = nullptr;
    EraseItem(_colliders, &collider);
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
    for (Rigidbody* body : _bodies)
        if (body->alive()) body->ApplyTargets();
    FindPairs();
    Dispatch();
}

void PhysicsWorld::FindPairs() {
    _newPairs.clear();
    const std::size_t n = _colliders.size();
    for (std::size_t i = 0; i < n; ++i) {
        Collider* a = _colliders[i];
        if (!a->alive()) continue;
        const PhysicsShape shapeA = a->worldShape();
        const std::uint32_t maskA = _masks[static_cast<std::size_t>(a->layer())];
        for (std::size_t j = i + 1; j < n; ++j) {
            Collider* b = _colliders[j];
            if (!b->alive() || (!a->isTrigger() && !b->isTrigger())) continue;
            if (a->sceneObject() == b->sceneObject()) continue;
            if (!((maskA >> b->layer()) & 1u)) continue;
            if (PhysicsShape::Overlap(shapeA, b->worldShape())) _newPairs.push_back({a, b});
        }
    }

    // Both lists are in (lower id, higher id) order: merge them.
    _deliveries.clear();
    auto key = [](const Pair& p) { return std::pair(p.a->colliderId(), p.b->colliderId()); };
    auto both = [&](Call call, const Pair& p) {
        _deliveries.push_back({call, p.a, p.b, p.a->_registration, p.b->_registration});
        _deliveries.push_back({call, p.b, p.a, p.b->_registration, p.a->_registration});
    };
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
    std::sort(_deliveries.begin(), _deliveries.end(), [](const Delivery& x, const Delivery& y) {
        if (x.call != y.call) return x.call < y.call;
        if (x.receiver != y.receiver) return x.receiver->colliderId() < y.receiver->colliderId();
        return x.other->colliderId() < y.other->colliderId();
    });
    _pairs.swap(_newPairs);
}

bool PhysicsWorld::StillValid(const Collider& c, std::uint32_t registration) const {
    return c._world == this && c._registration == registration && c.alive();
}

void PhysicsWorld::Dispatch() {
    for (const Delivery& d : _deliveries) {
        if (!StillValid(*d.receiver, d.receiverRegistration) || !StillValid(*d.other, d.otherRegistration)) continue;
        SceneObject* object = d.receiver->sceneObject();
        if (!object) continue;
        _receivers.clear();
        object->GetComponents(_receivers);
        for (ITriggerReceiver* r : _receivers) {
            // The previous receiver may have disabled or destroyed either side.
            if (!StillValid(*d.receiver, d.receiverRegistration) || !StillValid(*d.other, d.otherRegistration)) break;
            auto* component = dynamic_cast<Component*>(r);
            if (component && !component->alive()) continue;
            if (auto* behaviour = dynamic_cast<Behaviour*>(r); behaviour && !behaviour->isActiveAndEnabled()) continue;
            try {
                switch (d.call) {
                case Call::Exit: r->OnTriggerExit(*d.other); break;
                case Call::Enter: r->OnTriggerEnter(*d.other); break;
                case Call::Stay: r->OnTriggerStay(*d.other); break;
                }
            } catch (...) {
                Console::LogException(std::current_exception(), component);
            }
        }
    }
    _receivers.clear();
}

// ---- queries -----------------------------------------------------------------

bool PhysicsWorld::Accepts(const Collider& c, std::uint32_t layerMask, QueryTriggerInteraction triggers) const {
    if (!c.alive()) return false;
    if (triggers == QueryTriggerInteraction::Ignore && c.isTrigger()) return false;
    return (layerMask >> c.layer()) & 1u;
}

void PhysicsWorld::Cast(Vector3 origin, float radius, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                        QueryTriggerInteraction triggers, std::vector<RaycastHit>& hits) const {
    hits.clear();
    if (radius < 0.0f || !std::isfinite(radius)) throw ArgumentOutOfRangeError("radius");
    const Vector3 dir = CheckedDirection(direction);
    for (Collider* c : _colliders) {
        if (!Accepts(*c, layerMask, triggers)) continue;
        const PhysicsShape shape = c->worldShape();
        float distance = 0.0f;
        if (!shape.Cast(origin, dir, maxDistance, radius, distance)) continue;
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
    }
    std::sort(hits.begin(), hits.end(), HitLess);
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                           std::uint32_t layerMask, QueryTriggerInteraction triggers) const {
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
    const Collider* best = nullptr;
    float bestDistance = 0.0f;
    for (Collider* c : _colliders) {
        if (!Accepts(*c, layerMask, triggers)) continue;
        float distance = 0.0f;
        if (!c->worldShape().Cast(origin, dir, maxDistance, radius, distance)) continue;
        if (!found || distance < bestDistance) { // colliders are in id order: ties keep the lower id
            found = true;
            best = c;
            bestDistance = distance;
        }
    }
    if (!found) return false;
    hit = RaycastHit{};
    hit.collider = const_cast<Collider*>(best);
    hit.distance = bestDistance;
    if (bestDistance == 0.0f) {
        hit.point = origin;
        hit.normal = -dir;
    } else {
        best->worldShape().ContactAt(origin + dir * bestDistance, dir, radius, hit.point, hit.normal);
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
    for (Collider* c : _colliders)
        if (Accepts(*c, layerMask, triggers) && PhysicsShape::Overlap(shape, c->worldShape())) results.push_back(c);
    // _colliders is kept in id order, so results already are; sorting keeps
    // the promise independent of that.
    std::sort(results.begin(), results.end(), IdLess);
}

void PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::vector<Collider*>& results,
                                 std::uint32_t layerMask, QueryTriggerInteraction triggers) const {
    if (radius < 0.0f || !std::isfinite(radius)) throw ArgumentOutOfRangeError("radius");
    Overlap(PhysicsShape::Sphere(center, radius), layerMask, triggers, results);
}

void PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                              std::vector<Collider*>& results, std::uint32_t layerMask,
                              QueryTriggerInteraction triggers) const {
    Overlap(PhysicsShape::Box(center, halfExtents, orientation), layerMask, triggers, results);
}

void PhysicsWorld::OverlapCapsule(Vector3 point0, Vector3 point1, float radius, std::vector<Collider*>& results,
                                  std::uint32_t layerMask, QueryTriggerInteraction triggers) const {
    if (radius < 0.0f || !std::isfinite(radius)) throw ArgumentOutOfRangeError("radius");
    Overlap(PhysicsShape::Capsule(point0, point1, radius), layerMask, triggers, results);
}

} // namespace Engine
