// The broad phase against testing every collider: on random scenes spread
// along z, the trigger calls of each step and the answers of every query
// kind (hits, distances, points, normals and their order) must be those of
// the search over all colliders, also after placements and sizes changed
// without a step in between.
#include "PhysicsFixture.h"
#include "engine/physics/ITriggerReceiver.h"
#include "engine/physics/PhysicsShape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

using namespace Engine;
using PhysicsTest::PhysicsFixture;

namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();

using Call = std::tuple<int, std::string, int>; // call (0 exit, 1 enter, 2 stay), receiver object, other id

// Logs each trigger call under the name of its own object, in order of arrival. The list belongs
// to the fixture and is shared by the recorders of a scene, so it shows the order of calls across
// objects. An object with two colliders logs both under one name.
class Recorder : public Behaviour, public ITriggerReceiver {
public:
    explicit Recorder(std::vector<Call>* calls) : _calls(calls) {}
    void OnTriggerExit(Collider& other) override { _calls->emplace_back(0, name(), other.colliderId()); }
    void OnTriggerEnter(Collider& other) override { _calls->emplace_back(1, name(), other.colliderId()); }
    void OnTriggerStay(Collider& other) override { _calls->emplace_back(2, name(), other.colliderId()); }

private:
    std::vector<Call>* _calls;
};

// What the world must find, by testing every collider against everything.
class Reference {
public:
    // Keeps only a reference to the world and reads colliders and shapes anew on each call, so
    // answers follow moves at once. The world must outlive it.
    explicit Reference(const PhysicsWorld& world) : _world(world) {}

    // Lists each touching pair once, with the collider that comes earlier in the world's list
    // first.
    std::vector<std::pair<Collider*, Collider*>> Pairs() const {
        std::vector<std::pair<Collider*, Collider*>> pairs;
        const auto& all = _world.colliders();
        for (std::size_t i = 0; i < all.size(); ++i)
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                Collider* a = all[i];
                Collider* b = all[j];
                // A pair counts only when both are alive and at least one is a trigger; two solid
                // colliders make no trigger calls.
                if (!a->alive() || !b->alive() || (!a->isTrigger() && !b->isTrigger())) continue;
                if (a->sceneObject() == b->sceneObject()) continue;
                // Only a's mask is read, which relies on layer collision being symmetric. With
                // layers 1 and 2 set apart, bit 2 of layer 1's mask is clear and the pair is
                // skipped.
                if (!((_world.CollisionMask(a->layer()) >> b->layer()) & 1u)) continue;
                if (PhysicsShape::Overlap(a->worldShape(), b->worldShape())) pairs.emplace_back(a, b);
            }
        return pairs;
    }

    // The calls a step makes going from the pairs `before` to `after`.
    static std::vector<Call> Calls(const std::vector<std::pair<Collider*, Collider*>>& before,
                                   const std::vector<std::pair<Collider*, Collider*>>& after) {
        struct Delivery {
            int call;
            Collider* receiver;
            Collider* other;
        };
        std::vector<Delivery> deliveries;
        // Both sides of a pair are told, so one pair makes two deliveries.
        auto both = [&](int call, const std::pair<Collider*, Collider*>& p) {
            deliveries.push_back({call, p.first, p.second});
            deliveries.push_back({call, p.second, p.first});
        };
        // Compares pairs with their order, so (a, b) does not match (b, a). This works because
        // Pairs puts the earlier collider first in both lists.
        auto has = [](const auto& list, const auto& p) { return std::find(list.begin(), list.end(), p) != list.end(); };
        // A pair still present gives stay (2) and one that is gone gives exit (0); the next loop
        // adds enter (1) for pairs that are new.
        for (const auto& p : before)
            both(has(after, p) ? 2 : 0, p);
        for (const auto& p : after)
            if (!has(before, p)) both(1, p);
        // The expected order is all exits, then enters, then stays, and within each kind by
        // receiver id and then by the other's id. The sort needs collider ids, which is why names
        // are filled in only afterwards.
        std::sort(deliveries.begin(), deliveries.end(), [](const Delivery& x, const Delivery& y) {
            return std::tuple(x.call, x.receiver->colliderId(), x.other->colliderId()) <
                   std::tuple(y.call, y.receiver->colliderId(), y.other->colliderId());
        });
        std::vector<Call> calls;
        for (const Delivery& d : deliveries)
            calls.emplace_back(d.call, d.receiver->name(), d.other->colliderId());
        return calls;
    }

    std::vector<RaycastHit> CastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                    std::uint32_t mask, QueryTriggerInteraction triggers) const {
        // With a unit direction, distances along the cast are in world units whatever length the
        // caller passed. A zero direction would divide by zero, so callers must not pass one.
        const Vector3 dir = direction / glm::length(direction);
        std::vector<RaycastHit> hits;
        for (Collider* c : _world.colliders()) {
            if (!Accepts(*c, mask, triggers)) continue;
            const PhysicsShape shape = c->worldShape();
            float distance = 0.0f;
            if (!shape.Cast(origin, dir, maxDistance, radius, distance)) continue;
            RaycastHit hit;
            hit.collider = c;
            hit.distance = distance;
            // A distance of zero means the cast starts in contact, where no surface point is
            // defined by the travel; the hit then reports the origin and a normal facing back
            // along the cast.
            if (distance == 0.0f) {
                hit.point = origin;
                hit.normal = -dir;
            } else {
                shape.ContactAt(origin + dir * distance, dir, radius, hit.point, hit.normal);
            }
            hits.push_back(hit);
        }
        // Nearest first, with equal distances settled by collider id, so the order does not depend
        // on the order of the search.
        std::sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) {
            return std::pair(x.distance, x.collider->colliderId()) < std::pair(y.distance, y.collider->colliderId());
        });
        return hits;
    }

    // Results stay in the order of the world's collider list. The tests compare whole vectors, so
    // the world's own overlap queries must give that order too.
    std::vector<Collider*> Overlap(const PhysicsShape& shape, std::uint32_t mask,
                                   QueryTriggerInteraction triggers) const {
        std::vector<Collider*> found;
        for (Collider* c : _world.colliders())
            if (Accepts(*c, mask, triggers) && PhysicsShape::Overlap(shape, c->worldShape())) found.push_back(c);
        return found;
    }

private:
    static bool Accepts(const Collider& c, std::uint32_t mask, QueryTriggerInteraction triggers) {
        if (!c.alive()) return false;
        if (triggers == QueryTriggerInteraction::Ignore && c.isTrigger()) return false;
        // One bit per layer: mask 0b1010 lets through layers 1 and 3.
        return (mask >> c.layer()) & 1u;
    }

    const PhysicsWorld& _world;
};

// Floats are compared exactly, with no tolerance: a broad phase may leave out colliders that
// cannot be hit but must not alter the result for the rest. The size check returns early, so the
// loop does not index past the shorter list.
void ExpectSameHits(const std::vector<RaycastHit>& actual, const std::vector<RaycastHit>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].collider, expected[i].collider) << i;
        EXPECT_EQ(actual[i].distance, expected[i].distance) << i;
        EXPECT_EQ(actual[i].point, expected[i].point) << i;
        EXPECT_EQ(actual[i].normal, expected[i].normal) << i;
    }
}

class BroadPhaseTest : public PhysicsFixture {
protected:
    // A track-like scene: colliders of every kind spread over 400 units of
    // z, some turned, some long, some under a moved and scaled parent, some
    // sharing an object, on four layers of which some pairs do not collide.
    void BuildScene(unsigned seed, int count) {
        // Scene, moves and queries all draw from this one generator, so adding, removing or
        // reordering a draw changes everything after it for the seed.
        rng.seed(seed);
        world->SetLayerCollision(1, 2, false);
        world->SetLayerCollision(3, 3, false);
        for (int p = 0; p < 4; ++p) {
            auto* parent = Place("Parent" + std::to_string(p), {U(-2, 2), 0, U(0, 400)});
            parent->transform()->setEulerAngles({0, U(-40, 40), 0});
            // One draw is used for all three axes, so parents scale uniformly.
            parent->transform()->setLocalScale(Vector3(U(0.5f, 2.0f)));
            parents.push_back(parent);
        }
        SceneObject* last = nullptr;
        for (int i = 0; i < count; ++i) {
            SceneObject* object = nullptr;
            // About one collider in ten joins the previous object. Such colliders may overlap each
            // other, which covers the rule that an object makes no trigger pair with itself.
            if (last && U(0, 1) < 0.1f) {
                object = last; // a second collider on the same object
            } else {
                object = Place("O" + std::to_string(i), {U(-4, 4), U(-1, 3), U(0, 400)});
                if (U(0, 1) < 0.1f) object->transform()->SetParent(parents[rng() % parents.size()]->transform());
                if (U(0, 1) < 0.3f) object->transform()->setEulerAngles({U(-90, 90), U(-90, 90), U(-90, 90)});
                object->setLayer(static_cast<int>(rng() % 4));
                object->AddComponent<Recorder>(&calls);
                objects.push_back(object);
            }
            Collider* collider = nullptr;
            switch (rng() % 3) {
            case 0: {
                auto* box = object->AddComponent<BoxCollider>();
                // About one box in twenty is 80 units long in z, a fifth of the scene, so it
                // reaches past many neighbours that are far from its centre.
                box->setSize({U(0.2f, 6), U(0.2f, 6), U(0, 1) < 0.05f ? 80.0f : U(0.2f, 6)});
                collider = box;
                break;
            }
            case 1: {
                auto* sphere = object->AddComponent<SphereCollider>();
                sphere->setRadius(U(0.1f, 3));
                collider = sphere;
                break;
            }
            default: {
                auto* capsule = object->AddComponent<CapsuleCollider>();
                capsule->setRadius(U(0.1f, 1.5f));
                capsule->setHeight(U(0.5f, 8));
                capsule->setDirection(static_cast<int>(rng() % 3));
                collider = capsule;
                break;
            }
            }
            collider->setCenter({U(-0.5f, 0.5f), U(-0.5f, 0.5f), U(-0.5f, 0.5f)});
            collider->setIsTrigger(U(0, 1) < 0.4f);
            last = object;
        }
    }

    // Moves a third of the objects and one parent, as a running track does.
    void Shake() {
        // Moves of up to 8 units along z are enough to change which colliders are neighbours, and
        // so to make and break pairs for the next step.
        for (SceneObject* object : objects)
            if (U(0, 1) < 0.3f) object->transform()->Translate({U(-1, 1), U(-0.5f, 0.5f), U(-8, 8)}, true);
        // Moving a parent carries its children along without touching their own local placement,
        // which a cached position could miss.
        parents[rng() % parents.size()]->transform()->Translate({0, 0, U(-5, 5)}, true);
    }

    // Runs random queries against both the world and the reference. The different remainders of q
    // mix direction, range, radius, mask and trigger handling without a loop for each.
    void ExpectQueriesMatch(int count) {
        const Reference reference(*world);
        const std::uint32_t masks[] = {PhysicsWorld::AllLayers, 0b0101u, 0b1010u, 0b0001u};
        const Vector3 sideways{1, 0, 0};
        const Vector3 alongZ{0, 0, -1};
        std::vector<RaycastHit> hits;
        std::vector<Collider*> found;
        for (int q = 0; q < count; ++q) {
            SCOPED_TRACE("query " + std::to_string(q));
            // Origins reach 20 units past both ends of the scene, so queries also start where
            // there are few or no colliders.
            const Vector3 origin{U(-6, 6), U(-2, 4), U(-20, 420)};
            Vector3 dir = q % 5 == 0 ? sideways : q % 5 == 1 ? alongZ : Vector3{U(-1, 1), U(-1, 1), U(-1, 1)};
            // A very short random direction would lose precision when normalised, or divide by
            // zero, so it is replaced.
            if (glm::length(dir) < 0.1f) dir = {0, 0, 1};
            const float maxDistance = q % 3 == 0 ? Infinity : U(0, 60);
            // Even queries use radius zero and so double as rays for the RaycastAll comparison
            // below.
            const float radius = q % 2 == 0 ? 0.0f : U(0.05f, 2);
            const std::uint32_t mask = masks[q % 4];
            const auto triggers = q % 7 < 3 ? QueryTriggerInteraction::Ignore : QueryTriggerInteraction::Collide;

            const std::vector<RaycastHit> expected =
                reference.CastAll(origin, radius, dir, maxDistance, mask, triggers);
            world->SphereCastAll(origin, radius, dir, hits, maxDistance, mask, triggers);
            ExpectSameHits(hits, expected);
            RaycastHit nearest;
            const bool hit = world->SphereCast(origin, radius, dir, nearest, maxDistance, mask, triggers);
            ASSERT_EQ(hit, !expected.empty());
            // The single cast must pick the same hit as the head of the sorted list, ties
            // included. The assertion above ensures that front() is not called on an empty list.
            if (hit) ExpectSameHits({nearest}, {expected.front()});
            // A sphere cast of radius zero and a ray must agree in each field, so the same
            // expected list serves both.
            if (radius == 0.0f) {
                world->RaycastAll(origin, dir, hits, maxDistance, mask, triggers);
                ExpectSameHits(hits, expected);
            }

            const float size = U(0.1f, 10);
            world->OverlapSphere(origin, size, found, mask, triggers);
            EXPECT_EQ(found, reference.Overlap(PhysicsShape::Sphere(origin, size), mask, triggers));
            const Quaternion turn = Quaternion(glm::radians(Vector3{U(-90, 90), U(-90, 90), U(-90, 90)}));
            world->OverlapBox(origin, Vector3(size, 1, size * 0.5f), turn, found, mask, triggers);
            EXPECT_EQ(found, reference.Overlap(PhysicsShape::Box(origin, Vector3(size, 1, size * 0.5f), turn), mask,
                                               triggers));
            // Random directions are not normalised here, so the capsule's length is size times the
            // length of dir: 10 units for size 10 and a sideways direction.
            const Vector3 end = origin + dir * size;
            world->OverlapCapsule(origin, end, 0.5f, found, mask, triggers);
            EXPECT_EQ(found, reference.Overlap(PhysicsShape::Capsule(origin, end, 0.5f), mask, triggers));
        }
    }

    float U(float low, float high) { return std::uniform_real_distribution<float>(low, high)(rng); }

    std::mt19937 rng;
    std::vector<SceneObject*> parents;
    std::vector<SceneObject*> objects;
    std::vector<Call> calls;
};

TEST_F(BroadPhaseTest, StepsAndQueriesFindWhatTestingEveryColliderFinds) {
    struct Scene {
        unsigned seed;
        int colliders;
    };
    for (const Scene scene : {Scene{1, 40}, Scene{2, 300}, Scene{3, 300}, Scene{4, 600}}) {
        SCOPED_TRACE("seed " + std::to_string(scene.seed));
        // The test framework has already run SetUp and will run TearDown at the end, so tearing
        // down first keeps the calls paired while each scene starts fresh.
        TearDown();
        SetUp();
        parents.clear();
        objects.clear();
        BuildScene(scene.seed, scene.colliders);
        // Made after SetUp, because it binds to the world that is current at this point.
        const Reference reference(*world);
        // Empty at first, so each pair touching in the first step is expected as an enter.
        std::vector<std::pair<Collider*, Collider*>> before;
        int pairsSeen = 0;
        for (int step = 0; step < 6; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            // Taken before the step, from the same placements the step will see, including the
            // moves made by the previous round's Shake.
            const auto after = reference.Pairs();
            calls.clear();
            world->Step();
            EXPECT_EQ(calls, Reference::Calls(before, after));
            // Counts pairs, not calls: a single pair adds 1 here but two entries to calls.
            EXPECT_EQ(world->triggerPairCount(), static_cast<int>(after.size()));
            pairsSeen += static_cast<int>(after.size());
            before = after;
            // Queries right after moves, before the next step sees them.
            Shake();
            ExpectQueriesMatch(25);
        }
        EXPECT_GT(pairsSeen, 0) << "the scene must make trigger contacts to compare";
    }
}

// Placements and collider geometry read by queries as they are now, even
// when nothing stepped since they changed.
TEST_F(BroadPhaseTest, QueriesSeeChangesMadeSinceTheLastStep) {
    struct Change {
        const char* name;
        std::function<void(BoxCollider&, SceneObject& parent)> apply;
        bool foundAt200; // by a ray across z = 200
    };
    // The box starts at z = 100 under a parent at z = 50, which makes its local z 50. Each change
    // but the first brings it across z = 200 by a different route, so a missed update in any one
    // of them shows under its own name.
    const std::vector<Change> changes{
        {"nothing", [](BoxCollider&, SceneObject&) {}, false},
        {"teleported",
         [](BoxCollider& box, SceneObject&) {
             box.transform()->setPosition({0, 0, 200});
         },
         true},
        {"parent moved",
         [](BoxCollider&, SceneObject& parent) {
             // The parent at 150 plus the local 50 puts the box at 200, though the box itself was
             // not touched.
             parent.transform()->setPosition({0, 0, 150});
         },
         true},
        {"grown",
         [](BoxCollider& box, SceneObject&) {
             // Half of 250 on each side of z = 100 covers -25 to 225.
             box.setSize({1, 1, 250});
         },
         true},
        {"centre moved",
         [](BoxCollider& box, SceneObject&) {
             box.setCenter({0, 0, 100});
         },
         true},
        {"local position set",
         [](BoxCollider& box, SceneObject&) {
             // Local 150 under the parent at 50 gives 200.
             box.transform()->setLocalPosition({0, 0, 150});
         },
         true},
        {"parent scaled",
         [](BoxCollider&, SceneObject& parent) {
             // The scale stretches the local offset too: 50 + 3 * 50 = 200.
             parent.transform()->setLocalScale({1, 1, 3});
         },
         true},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        TearDown();
        SetUp();
        auto* parent = Place("Parent", {0, 0, 50});
        auto* box = Box("Box", {0, 0, 100}, {1, 1, 1});
        // Parenting must leave the box where it is in the world; the ray from z = 90 below would
        // miss it otherwise.
        box->transform()->SetParent(parent->transform());
        // Fillers stand at x = 5 and z = 5, 15, 25 and so on with radius 0.5. The ray across z =
        // 200 passes between those at 195 and 205, so only the box can be hit.
        for (int i = 0; i < 50; ++i)
            Sphere("Filler", {5, 0, 5.0f + static_cast<float>(i * 10)}, 0.5f);
        // Stepping first lets the world take in the old placement, so that a query working from
        // stale data would be noticed.
        world->Step();
        RaycastHit hit;
        // The near face is at z = 99.5, which is 9.5 units away and within the limit of 20.
        ASSERT_TRUE(world->Raycast({0, 0, 90}, {0, 0, 1}, hit, 20.0f)) << "found where it is";
        EXPECT_EQ(hit.collider, box);
        change.apply(*box, *parent);
        const bool found = world->Raycast({-10, 0, 200}, {1, 0, 0}, hit, 20.0f);
        EXPECT_EQ(found, change.foundAt200);
        // The hit is looked at only after a successful cast, since it may otherwise still hold the
        // earlier one.
        if (found) {
            EXPECT_EQ(hit.collider, box);
        }
    }
}

// After the single step on the fillers, the box is added, disabled and enabled again with no step
// in between, and each query must already show it.
TEST_F(BroadPhaseTest, CollidersJoiningOrLeavingAreSeenAtOnce) {
    // The filler at z = 200 stands at x = 5 and reaches in to 4.5, outside the query sphere of
    // radius 1 around x = 0.
    for (int i = 0; i < 50; ++i)
        Sphere("Filler", {5, 0, static_cast<float>(i * 10)}, 0.5f);
    world->Step();
    std::vector<Collider*> found;
    auto* box = Box("Box", {0, 0, 200}, {1, 1, 1});
    world->OverlapSphere({0, 0, 200}, 1.0f, found);
    EXPECT_EQ(found, std::vector<Collider*>{box});
    box->setEnabled(false);
    world->OverlapSphere({0, 0, 200}, 1.0f, found);
    EXPECT_TRUE(found.empty());
    // The comparison below expects exactly one entry, so a box registered twice on coming back
    // would fail as much as a missing one.
    box->setEnabled(true);
    world->OverlapSphere({0, 0, 200}, 1.0f, found);
    EXPECT_EQ(found, std::vector<Collider*>{box});
}

} // namespace
