// Ray and sphere casts, overlaps, filters and the order of their results.
#include "PhysicsFixture.h"
#include "engine/base/Errors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using PhysicsTest::PhysicsFixture;

namespace {

using QueryTest = PhysicsFixture;

// Checks each component by itself with EXPECT, so one failure still shows the others; what tells a
// point from a normal in the message.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// One cast against one collider. distance, point and normal are read only when hits is true, so
// the rows that miss leave them at zero.
struct CastCase {
    const char* name;
    // Returns the collider so that the loop can compare it with the hit and destroy it afterwards.
    std::function<Collider*()> make;
    Vector3 origin;
    Vector3 direction;
    float radius; // 0: ray
    float maxDistance;
    bool hits;
    float distance;
    Vector3 point;
    Vector3 normal;
};

TEST_F(QueryTest, CastsAgainstEachShape) {
    // Half the diagonal of a 2 by 2 square, which is how far the turned box reaches along x.
    const float s2 = std::sqrt(2.0f);
    const std::vector<CastCase> cases = {
        {"ray to box face",
         [] {
             // The box spans x 4 to 6, so the ray meets its near face at 4.
             return Box("b", {5, 0, 0}, {2, 2, 2});
         },
         {0, 0, 0},
         {1, 0, 0},
         0,
         100,
         true,
         4,
         {4, 0, 0},
         {-1, 0, 0}},
        {"unnormalised direction",
         [] {
             // The direction has length 7, yet the distance must come out as 4 in world units, not
             // 4/7.
             return Box("b", {5, 0, 0}, {2, 2, 2});
         },
         {0, 0, 0},
         {7, 0, 0},
         0,
         100,
         true,
         4,
         {4, 0, 0},
         {-1, 0, 0}},
        {"ray past box",
         [] {
             // The ray runs at y = 1.5, above the top face at y = 1.
             return Box("b", {5, 0, 0}, {2, 2, 2});
         },
         {0, 1.5f, 0},
         {1, 0, 0},
         0,
         100,
         false,
         0,
         {},
         {}},
        {"ray too short",
         [] {
             // The face is 4 away and the reach is 3.9, so the limit must cut the hit.
             return Box("b", {5, 0, 0}, {2, 2, 2});
         },
         {0, 0, 0},
         {1, 0, 0},
         0,
         3.9f,
         false,
         0,
         {},
         {}},
        {"ray behind origin",
         [] {
             // The box lies on the ray's line but at negative x. A cast looks forward only.
             return Box("b", {-5, 0, 0}, {2, 2, 2});
         },
         {0, 0, 0},
         {1, 0, 0},
         0,
         100,
         false,
         0,
         {},
         {}},
        {"ray to box turned 45 degrees",
         [] {
             auto* b = Box("b", {5, 0, 0}, {2, 2, 2});
             // The turned section holds the points with |x - 5| + |z| <= sqrt(2). At z = 0.5 the
             // near side is at x = 5 - (1.414 - 0.5) = 4.086, and its normal leans equally towards
             // -x and +z.
             b->transform()->setRotation(Euler(0, 45, 0));
             return b;
         },
         {0, 0, 0.5f},
         {1, 0, 0},
         0,
         100,
         true,
         5.5f - s2,
         {5.5f - s2, 0, 0.5f},
         {-1 / s2, 0, 1 / s2}},
        {"ray to scaled box",
         [] {
             auto* b = Box("b", {5, 0, 0}, {1, 1, 1});
             // Scale 4 on a unit box gives half a width of 2, so the near face moves from 4.5 to
             // 3.
             b->transform()->setLocalScale({4, 1, 1});
             return b;
         },
         {0, 0, 0},
         {1, 0, 0},
         0,
         100,
         true,
         3,
         {3, 0, 0},
         {-1, 0, 0}},
        {"ray to box centre offset",
         [] {
             auto* b = Box("b", {5, 0, 0}, {2, 2, 2});
             // The offset lifts the box to y 2 to 4 while its object stays at y = 0. A ray at y =
             // 3 hits only if the offset is applied.
             b->setCenter({0, 3, 0});
             return b;
         },
         {0, 3, 0},
         {1, 0, 0},
         0,
         100,
         true,
         4,
         {4, 3, 0},
         {-1, 0, 0}},
        {"ray to sphere",
         [] {
             return Sphere("s", {5, 0, 0}, 1);
         },
         {0, 0, 0},
         {1, 0, 0},
         0,
         100,
         true,
         4,
         {4, 0, 0},
         {-1, 0, 0}},
        {"ray grazing sphere",
         [] {
             // The centre is exactly one radius above the ray, so the ray only touches the sphere
             // at (5, 0, 0). A tangent counts as a hit, with the normal pointing straight down
             // from the centre.
             return Sphere("s", {5, 1, 0}, 1);
         },
         {0, 0, 0},
         {1, 0, 0},
         0,
         100,
         true,
         5,
         {5, 0, 0},
         {0, -1, 0}},
        {"ray to upright capsule side",
         [] {
             // Height 3 and radius 0.5 leave a straight part from y = -1 to 1. At 0.9 the ray
             // still meets the side, not a cap, so the normal is level.
             return Capsule("c", {5, 0, 0}, 0.5f, 3, 1);
         },
         {0, 0.9f, 0},
         {1, 0, 0},
         0,
         100,
         true,
         4.5f,
         {4.5f, 0.9f, 0},
         {-1, 0, 0}},
        {"ray down onto capsule cap",
         [] {
             // The cap's top is at y = 1.5, so the distance is 10 - 1.5 = 8.5.
             return Capsule("c", {0, 0, 0}, 0.5f, 3, 1);
         },
         {0, 10, 0},
         {0, -1, 0},
         0,
         100,
         true,
         8.5f,
         {0, 1.5f, 0},
         {0, 1, 0}},
        {"ray along lying capsule",
         [] {
             // Direction 2 lays the capsule along z, with its near end at 5 - 1.5 = 3.5.
             return Capsule("c", {0, 0, 5}, 0.5f, 3, 2);
         },
         {0, 0, 0},
         {0, 0, 1},
         0,
         100,
         true,
         3.5f,
         {0, 0, 3.5f},
         {0, 0, -1}},
        // A ray from within a body looks past it (the runner's pit ray starts
        // inside the runner); one starting on the surface still touches it.
        {"ray starting inside box",
         [] {
             // The ray would leave through the face at x = 1, but that exit is not reported as a
             // hit.
             return Box("b", {0, 0, 0}, {2, 2, 2});
         },
         {0.5f, 0, 0},
         {1, 0, 0},
         0,
         100,
         false,
         0,
         {},
         {}},
        {"ray starting inside capsule",
         [] {
             return Capsule("c", {0, 0, 0}, 0.5f, 3, 1);
         },
         {0, 1, 0},
         {0, 0, 1},
         0,
         100,
         false,
         0,
         {},
         {}},
        {"ray starting inside sphere",
         [] {
             return Sphere("s", {0, 0, 0}, 1);
         },
         {0, 0.5f, 0},
         {0, -1, 0},
         0,
         100,
         false,
         0,
         {},
         {}},
        {"ray starting on box face",
         [] {
             // On the surface the distance is 0 and the normal is the reversed ray direction, (-1,
             // 0, 0), not the outward normal of the face at x = 1.
             return Box("b", {0, 0, 0}, {2, 2, 2});
         },
         {1, 0, 0},
         {1, 0, 0},
         0,
         100,
         true,
         0,
         {1, 0, 0},
         {-1, 0, 0}},
        {"sphere cast starting inside box",
         [] {
             // Unlike a ray, a sphere cast that starts inside does report the body: distance 0,
             // the origin as the point and the reversed direction as the normal.
             return Box("b", {0, 0, 0}, {2, 2, 2});
         },
         {0.5f, 0, 0},
         {1, 0, 0},
         0.1f,
         100,
         true,
         0,
         {0.5f, 0, 0},
         {-1, 0, 0}},
        {"sphere cast to box face",
         [] {
             // The distance is how far the sphere's centre travels, 4 - 0.5 = 3.5, while the point
             // lies on the box at x = 4.
             return Box("b", {5, 0, 0}, {2, 2, 2});
         },
         {0, 0, 0},
         {1, 0, 0},
         0.5f,
         100,
         true,
         3.5f,
         {4, 0, 0},
         {-1, 0, 0}},
        {"sphere cast round box edge",
         [] {
             // The centre passes 0.3 above the box's edge at (4, 1). With radius 0.5 they touch
             // when the centre is 0.4 short of it, as 0.3 and 0.4 make 0.5. That gives a distance
             // of 3.6 and the normal (-0.4, 0.3) / 0.5 = (-0.8, 0.6).
             return Box("b", {5, 0, 0}, {2, 2, 2});
         },
         {0, 1.3f, 0},
         {1, 0, 0},
         0.5f,
         100,
         true,
         4 - 0.4f,
         {4, 1, 0},
         {-0.8f, 0.6f, 0}},
        {"sphere cast misses box corner",
         [] {
             // The path is 0.4 outside the box in both y and z. Each alone is within the radius of
             // 0.5, but the corner is sqrt(0.32) = 0.566 away, so a test against a box merely
             // grown by the radius would wrongly hit.
             return Box("b", {5, 0, 0}, {2, 2, 2});
         },
         {0, 1.4f, 1.4f},
         {1, 0, 0},
         0.5f,
         100,
         false,
         0,
         {},
         {}},
        {"sphere cast to sphere",
         [] {
             // The surfaces meet after 6 - 1 - 1 = 4, and the point is on the target at z = 5.
             return Sphere("s", {0, 0, 6}, 1);
         },
         {0, 0, 0},
         {0, 0, 1},
         1,
         100,
         true,
         4,
         {0, 0, 5},
         {0, 0, -1}},
        {"sphere cast starting touching",
         [] {
             // The centres are 1.5 apart, exactly the sum of the radii. Touching at the start is
             // treated like starting inside, so the point is the origin and not the place of
             // contact.
             return Sphere("s", {1.5f, 0, 0}, 1);
         },
         {0, 0, 0},
         {0, 0, 1},
         0.5f,
         100,
         true,
         0,
         {0, 0, 0},
         {0, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Collider* target = c.make();
        RaycastHit hit;
        const bool got = c.radius > 0 ? world->SphereCast(c.origin, c.radius, c.direction, hit, c.maxDistance)
                                      : world->Raycast(c.origin, c.direction, hit, c.maxDistance);
        // Ends the whole test on a mismatch, so the checks below never read a hit that was not
        // expected.
        ASSERT_EQ(got, c.hits);
        if (got) {
            EXPECT_EQ(hit.collider, target);
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
            ExpectNear(hit.point, c.point, "point");
            ExpectNear(hit.normal, c.normal, "normal");
        }
        // The rows share one world and their boxes overlap, so each target has to go before the
        // next is made. Destroy only queues the removal; the following call carries it out.
        Object::Destroy(target->sceneObject());
        runtime->scenes().RunDeferredDestroys();
    }
}

TEST_F(QueryTest, AllHitsSortByDistanceThenId) {
    // Created far-to-near and with equal distances, so creation order,
    // distance order and id order all differ.
    auto* far = Box("far", {9, 0, 0}, {2, 2, 2});
    // Both ties have their near surface at x = 4, so only the id can order them. The other near
    // surfaces are at 2.5 for near and 8 for far.
    auto* tieA = Sphere("tieA", {5, 0, 0}, 1);
    auto* tieB = Box("tieB", {5, 0, 0}, {2, 2, 2});
    auto* near = Sphere("near", {3, 0, 0}, 0.5f);
    auto* inside = Box("inside", {0, 0, 0}, {1, 1, 1});
    auto* insideToo = Sphere("insideToo", {0, 0, 0}, 1);
    std::vector<RaycastHit> hits;
    world->RaycastAll({0, 0, 0}, {1, 0, 0}, hits);
    std::vector<Collider*> order;
    for (const auto& h : hits)
        order.push_back(h.collider);
    EXPECT_EQ(order, (std::vector<Collider*>{near, tieA, tieB, far})) << "a ray from inside looks past both";
    // Goes into the same vector, whose earlier hits must not remain in front of the new ones.
    world->SphereCastAll({0, 0, 0}, 0.01f, {1, 0, 0}, hits);
    ASSERT_GE(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, inside) << "casts starting inside report at 0, by id";
    EXPECT_EQ(hits[1].collider, insideToo);

    RaycastHit first;
    // At x = 0.8 the origin is outside the small box, which ends at 0.5, but inside the sphere of
    // radius 1. The cast therefore reports the sphere at 0.
    ASSERT_TRUE(world->SphereCast({0.8f, 0, 0}, 0.01f, {1, 0, 0}, first));
    EXPECT_EQ(first.collider, insideToo) << "only the sphere holds the origin";
    ASSERT_TRUE(world->Raycast({0.8f, 0, 0}, {1, 0, 0}, first));
    EXPECT_EQ(first.collider, near) << "a ray from inside the sphere looks past it";
    ASSERT_TRUE(world->Raycast({2, 0, 0}, {1, 0, 0}, first));
    EXPECT_EQ(first.collider, near);
    // Starts just behind near, which ends at 3.5, so that the two ties are the closest hits left.
    ASSERT_TRUE(world->Raycast({3.6f, 0, 0}, {1, 0, 0}, first));
    EXPECT_EQ(first.collider, tieA) << "equal distance: the lower id";
}

TEST_F(QueryTest, FiltersByLayerMaskTriggerFlagAndEnabled) {
    // Along the ray the near faces are at 1.25 for layered, 2.5 for trigger and 4 for solid. The
    // expected lists follow that order.
    auto* solid = Box("solid", {5, 0, 0}, {2, 2, 2});
    auto* trigger = Box("trigger", {3, 0, 0}, {1, 1, 1}, true);
    auto* disabled = Box("disabled", {2, 0, 0}, {1, 1, 1});
    // Lies on the ray as well, at x 1.5 to 2.5, yet appears in no expected list.
    disabled->setEnabled(false);
    auto* layered = Box("layered", {1.5f, 0, 0}, {0.5f, 0.5f, 0.5f});
    layered->sceneObject()->setLayer(8);

    struct Case {
        std::uint32_t mask;
        QueryTriggerInteraction triggers;
        std::vector<Collider*> expected;
    };
    // Bit n of the mask admits layer n. So ~(1u << 8) drops just the layered box, 1u << 8 keeps
    // nothing else, and a mask of 0 matches nothing.
    const std::vector<Case> cases = {
        {PhysicsWorld::AllLayers, QueryTriggerInteraction::Collide, {layered, trigger, solid}},
        {PhysicsWorld::AllLayers, QueryTriggerInteraction::Ignore, {layered, solid}},
        {~(1u << 8), QueryTriggerInteraction::Collide, {trigger, solid}},
        {1u << 8, QueryTriggerInteraction::Collide, {layered}},
        {0u, QueryTriggerInteraction::Collide, {}},
    };
    // Both vectors are reused from row to row, so leftovers from an earlier query would show up as
    // wrong results.
    std::vector<RaycastHit> hits;
    std::vector<Collider*> overlaps;
    for (const auto& c : cases) {
        world->RaycastAll({0, 0, 0}, {1, 0, 0}, hits, PhysicsWorld::Infinity, c.mask, c.triggers);
        std::vector<Collider*> got;
        for (const auto& h : hits)
            got.push_back(h.collider);
        EXPECT_EQ(got, c.expected) << "mask " << c.mask;

        // The same colliders by overlap come in id order.
        world->OverlapBox({3, 0, 0}, {3, 0.1f, 0.1f}, QuaternionIdentity, overlaps, c.mask, c.triggers);
        // The overlap box takes half extents, so centre 3 and half 3 cover x 0 to 6 and with it
        // the whole row. The expected list is in ray order and must be sorted by id before the two
        // can be compared.
        std::vector<Collider*> byId = c.expected;
        std::sort(byId.begin(), byId.end(), [](Collider* a, Collider* b) { return a->colliderId() < b->colliderId(); });
        EXPECT_EQ(overlaps, byId) << "mask " << c.mask;
    }
    // Destroyed colliders leave queries at once, before their OnDisable.
    Object::Destroy(solid->sceneObject());
    world->RaycastAll({0, 0, 0}, {1, 0, 0}, hits);
    // No deferred destroys have run, yet the solid box is already missing. The layered box and the
    // trigger remain, since a plain query covers both.
    EXPECT_EQ(hits.size(), 2u);
}

TEST_F(QueryTest, OverlapsOfEachQueryShape) {
    // Shapes stand far enough apart for a row to name exactly what it reaches: this box spans -1
    // to 1, the sphere x 4 to 6.
    auto* box = Box("box", {0, 0, 0}, {2, 2, 2});
    auto* sphere = Sphere("sphere", {5, 0, 0}, 1);
    auto* capsule = Capsule("capsule", {0, 0, 5}, 0.5f, 4, 0); // along x: segment x in [-1.5, 1.5]
    auto* turned = Box("turned", {0, 5, 0}, {2, 2, 2});
    // Turned about z, the box has corners at x = -1.414 and 1.414 at the height of its centre, y =
    // 5.
    turned->transform()->setRotation(Euler(0, 0, 45));

    struct Case {
        const char* name;
        std::function<void(std::vector<Collider*>&)> query;
        std::vector<Collider*> expected;
    };
    const std::vector<Case> cases = {
        {"sphere touching box face",
         [&](auto& r) {
             // The sphere reaches exactly to the face at x = 1. Touching counts as overlap.
             world->OverlapSphere({2, 0, 0}, 1, r);
         },
         {box}},
        {"sphere near box corner",
         [&](auto& r) {
             // The centre is 0.6 off the corner on each axis, sqrt(3) * 0.6 = 1.04 in all, just
             // over the radius.
             world->OverlapSphere({1.6f, 1.6f, 1.6f}, 1, r);
         },
         {}},
        {"sphere reaching box and sphere",
         [&](auto& r) {
             // Reaches from 0.9 to 4.1 along x, 0.1 into each of the two.
             world->OverlapSphere({2.5f, 0, 0}, 1.6f, r);
         },
         {box, sphere}},
        {"sphere touching capsule end",
         [&](auto& r) {
             // The capsule's core ends at x = 1.5, a distance of 1.0. The radii add up to 1.1
             // here, but only to 0.9 in the next row.
             world->OverlapSphere({2.5f, 0, 5}, 0.6f, r);
         },
         {capsule}},
        {"sphere beside capsule end",
         [&](auto& r) {
             world->OverlapSphere({2.5f, 0, 5}, 0.4f, r);
         },
         {}},
        {"box inside box",
         [&](auto& r) {
             // The query lies wholly inside and crosses no surface, so containment has to count.
             world->OverlapBox({0, 0, 0}, {0.1f, 0.1f, 0.1f}, QuaternionIdentity, r);
         },
         {box}},
        {"box beside turned box corner",
         [&](auto& r) {
             // Begins at x = 1.5, just past the turned corner at 1.414. The world-aligned box of
             // the next row begins at 1.35 and reaches it.
             world->OverlapBox({1.6f, 5, 0}, {0.1f, 0.1f, 0.1f}, QuaternionIdentity, r);
         },
         {}},
        {"box reaching turned box corner",
         [&](auto& r) {
             world->OverlapBox({1.45f, 5, 0}, {0.1f, 0.1f, 0.1f}, QuaternionIdentity, r);
         },
         {turned}},
        {"turned query box edge to edge",
         [&](auto& r) {
             // Along the diagonal the query begins at 1.9 * sqrt(2) - 0.5 = 2.19, while the box's
             // edge ends at 1.41.
             world->OverlapBox({1.9f, 1.9f, 0}, {0.5f, 0.5f, 0.5f}, Euler(0, 0, 45), r);
         },
         {}},
        {"capsule through box",
         [&](auto& r) {
             world->OverlapCapsule({-5, 0, 0}, {5, 0, 0}, 0.1f, r);
         },
         {box, sphere}},
        {"capsule diagonal past box corner",
         [&](auto& r) {
             // The core lies on x + y = 2.4, which passes the edge at (1, 1) at 0.4 / sqrt(2) =
             // 0.28, more than the radius of 0.2. On x + y = 2.2 the distance falls to 0.14 and
             // the shapes meet.
             world->OverlapCapsule({2.4f, 0, 0}, {0, 2.4f, 0}, 0.2f, r);
         },
         {}},
        {"capsule diagonal reaching box corner",
         [&](auto& r) {
             world->OverlapCapsule({2.2f, 0, 0}, {0, 2.2f, 0}, 0.2f, r);
         },
         {box}},
        {"capsule crossing capsule",
         [&](auto& r) {
             // The two cores cross at (0, 0, 5), so their distance is zero with no single nearest
             // end.
             world->OverlapCapsule({0, -3, 5}, {0, 3, 5}, 0.1f, r);
         },
         {capsule}},
        {"parallel capsule apart",
         [&](auto& r) {
             // The cores run parallel 1.1 apart, and the radii add up to only 1.0.
             world->OverlapCapsule({-2, 1.1f, 5}, {2, 1.1f, 5}, 0.5f, r);
         },
         {}},
    };
    std::vector<Collider*> results{sphere}; // cleared by every query
    for (const auto& c : cases) {
        c.query(results);
        EXPECT_EQ(results, c.expected) << c.name;
    }
}

TEST_F(QueryTest, RejectsBadArguments) {
    RaycastHit hit;
    std::vector<Collider*> out;
    // A zero vector cannot be normalised, so it is refused and not reported as a miss.
    EXPECT_THROW(world->Raycast({0, 0, 0}, {0, 0, 0}, hit), ArgumentError);
    EXPECT_THROW(world->SphereCast({0, 0, 0}, -1, {1, 0, 0}, hit), ArgumentOutOfRangeError);
    EXPECT_THROW(world->OverlapSphere({0, 0, 0}, -1, out), ArgumentOutOfRangeError);
    auto* s = Sphere("s", {0, 0, 0}, 1);
    EXPECT_THROW(s->setRadius(-0.5f), ArgumentOutOfRangeError);
    // Layers run from 0 to 31, one per bit of a 32-bit mask, so 32 is the first bad index.
    EXPECT_THROW(world->GetLayerCollision(32, 0), ArgumentOutOfRangeError);
    // The fixture's world is still alive, and a second one may not exist beside it.
    EXPECT_THROW(PhysicsWorld second, InvalidOperationError);
}

} // namespace

namespace {

TEST_F(QueryTest, AFixedBufferBoxOverlapKeepsTheLowestIdsAndTheMask) {
    std::vector<Collider*> row;
    for (int i = 0; i < 70; ++i)
        row.push_back(Box("b" + std::to_string(i), {0, 0, static_cast<float>(i)}, {0.5f, 0.5f, 0.5f}));
    row[3]->sceneObject()->setLayer(4);
    std::array<Collider*, 64> buffer{};
    // Half extents of 40 around z = 35 cover -5 to 75, so all boxes from z = 0 to 69 overlap. The
    // count returned is what was written, not what was found.
    const int all = world->OverlapBoxNonAlloc({0, 0, 35}, {1, 1, 40}, buffer, QuaternionIdentity);
    ASSERT_EQ(all, 64) << "70 overlap, 64 fit";
    std::vector<Collider*> byId = row;
    std::sort(byId.begin(), byId.end(), [](Collider* a, Collider* b) { return a->colliderId() < b->colliderId(); });
    // When the buffer is too small, the choice must not depend on the order of the search, so the
    // lowest ids win.
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.end(), byId.begin())) << "the 64 of lowest id, in id order";

    std::array<Collider*, 4> small{};
    // The region z 2.9 to 3.1 touches only row[3], which spans 2.75 to 3.25. The same region with
    // the bit of layer 5 therefore finds nothing.
    EXPECT_EQ(world->OverlapBoxNonAlloc({0, 0, 3}, {1, 1, 0.1f}, small, QuaternionIdentity, 1u << 4), 1);
    EXPECT_EQ(small[0], row[3]) << "only the masked layer";
    EXPECT_EQ(world->OverlapBoxNonAlloc({0, 0, 3}, {1, 1, 0.1f}, small, QuaternionIdentity, 1u << 5), 0);
}

} // namespace
