// The capsule controller: collide-and-slide against walls, slopes, ceilings
// and corners, the grounded flag, the contact reports, and what it ignores.
#include "engine/physics/CharacterController.h"

#include "PhysicsFixture.h"
#include "engine/base/Errors.h"
#include "engine/physics/ITriggerReceiver.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using PhysicsTest::PhysicsFixture;

namespace {

// Adds a ready controller to the physics fixture and records what it bumps into. GoogleTest builds
// a new fixture for each TEST_F, so both vectors start empty there, but they outlive a
// TearDown/SetUp pair called by hand inside a test.
class CharacterControllerTest : public PhysicsFixture {
protected:
    // A 2-high capsule of radius 0.5 whose bottom is at the object's position.
    CharacterController* Controller(Vector3 position) {
        auto* c = Place("runner", position)->AddComponent<CharacterController>();
        // Height and radius are not set here, so the numbers in the tests rest on the controller's
        // defaults. Raising the centre by half the height puts the bottom at the object's
        // position.
        c->setCenter({0, 1, 0});
        // The callback captures the fixture, so it must not run after the fixture is gone. Names
        // are kept instead of collider pointers, so a case can be compared with plain strings.
        c->onControllerColliderHit = [this](const ControllerColliderHit& hit) {
            contacts.push_back(hit.collider->name());
            normals.push_back(hit.normal);
        };
        return c;
    }
    std::vector<std::string> contacts;
    std::vector<Vector3> normals;
};

// One Move in a world of its own. contacts lists the colliders in the order they are reported, so
// a row fixes the order as well as the set.
struct MoveCase {
    const char* name;
    std::function<void()> build;
    Vector3 start;
    Vector3 move;
    Vector3 end;
    bool grounded;
    CollisionFlags flags;
    std::vector<std::string> contacts;
};

TEST_F(CharacterControllerTest, SlidesAlongWhatItMeets) {
    // The gap the controller keeps to a surface it rests against. It has to match the default skin
    // width, which no row sets.
    const float skin = 0.08f;
    // Centre -0.5 and height 1 put the top face at y = 0, so a runner at rest stands at y = skin.
    auto floor = [] { Box("floor", {0, -0.5f, 0}, {40, 1, 40}); };
    const std::vector<MoveCase> cases = {
        {"free move", [] {}, {0, 5, 0}, {1, -1, 2}, {1, 4, 2}, false, CollisionFlags::None, {}},
        {"wall ahead, on the floor",
         [&] {
             floor();
             // The near face is at x = 3 - 0.5 = 2.5. Taking off the radius and the skin gives the
             // stop at 2.5 - 0.5 - 0.08 = 1.92, while the small downward part of the move keeps
             // the runner grounded.
             Box("wall", {3, 1, 0}, {1, 4, 40});
         },
         {0, skin, 0},
         {5, -0.1f, 0},
         {2.5f - 0.5f - skin, skin, 0},
         true,
         CollisionFlags::Below | CollisionFlags::Sides,
         {"floor", "wall"}},
        {"falling onto the floor", floor, {0, 2, 0}, {0, -5, 0}, {0, skin, 0}, true, CollisionFlags::Below, {"floor"}},
        {"ceiling above",
         [] {
             // The underside is at 4.5 - 0.5 = 4 and the capsule's top is 2 above its position, so
             // the rise of 3 ends at 4 - 2 - 0.08 = 1.92.
             Box("ceiling", {0, 4.5f, 0}, {40, 1, 40});
         },
         {0, 0, 0},
         {0, 3, 0},
         {0, 4 - 2 - skin, 0},
         false,
         CollisionFlags::Above,
         {"ceiling"}},
        {"corner between two boxes",
         [] {
             // Both walls have their near face at 2.5, so x and z each stop at 1.92. No floor is
             // built, which is why the row is not grounded.
             Box("wallX", {3, 1, 0}, {1, 6, 40});
             Box("wallZ", {0, 1, 3}, {40, 6, 1});
         },
         {0, 0, 0},
         {5, 0, 4},
         {2 - skin, 0, 2 - skin},
         false,
         CollisionFlags::Sides,
         {"wallX", "wallZ"}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest has already called SetUp once, so each row first tears down and then builds a
        // fresh runtime and world. Otherwise the boxes of earlier rows would block later ones.
        TearDown();
        SetUp();
        contacts.clear();
        c.build();
        auto* controller = Controller(c.start);
        const CollisionFlags flags = controller->Move(c.move);
        const Vector3 end = controller->transform()->position();
        EXPECT_NEAR(end.x, c.end.x, 2e-3f);
        EXPECT_NEAR(end.y, c.end.y, 2e-3f);
        EXPECT_NEAR(end.z, c.end.z, 2e-3f);
        EXPECT_EQ(controller->isGrounded(), c.grounded);
        // Compared whole, so a side flag too many fails just like a missing one.
        EXPECT_EQ(flags, c.flags);
        EXPECT_EQ(contacts, c.contacts);
    }
}

TEST_F(CharacterControllerTest, SlopeLimitDecidesGroundOrSide) {
    struct SlopeCase {
        float degrees;
        bool grounded;
    };
    // No slope limit is set, so the default has to count 30 degrees as ground and 60 degrees as a
    // side.
    for (const SlopeCase& s : {SlopeCase{30, true}, SlopeCase{60, false}}) {
        SCOPED_TRACE(s.degrees);
        TearDown();
        SetUp();
        normals.clear();
        auto* ramp = Box("ramp", {0, 0, 0}, {20, 1, 20});
        // Turning about z tilts the top face, whose normal then has y = cos(angle): 0.866 at 30
        // degrees and 0.5 at 60.
        ramp->transform()->setRotation(Euler(0, 0, s.degrees));
        auto* controller = Controller({0, 4, 0});
        // Unblocked, the move would end at y = -2, below the ramp, so the gap check further down
        // also catches tunnelling.
        controller->Move({0, -6, 0});
        EXPECT_EQ(controller->isGrounded(), s.grounded);
        // Must stop the test here, since front() on an empty vector is undefined.
        ASSERT_FALSE(normals.empty());
        EXPECT_NEAR(normals.front().y, std::cos(glm::radians(s.degrees)), 1e-3f);
        // It rests on the ramp (or slides down it), never through it.
        Vector3 onRamp{0.0f}, onCapsule{0.0f};
        const float core =
            PhysicsShape::ClosestCorePoints(controller->worldShape(), ramp->worldShape(), onCapsule, onRamp);
        // The core distance still includes the capsule's radius. Taking off 0.5 leaves the gap
        // between the surfaces, which should be the skin width.
        EXPECT_NEAR(core - 0.5f, controller->skinWidth(), 2e-3f);
    }
}

TEST_F(CharacterControllerTest, IgnoresTriggersOwnObjectAndLayersThatDoNotCollide) {
    // Spans z 2.5 to 3.5, right across the path from 0 to 10. The next box does the same at z 5.5
    // to 6.5, so either would cut the move short if it counted.
    Box("trigger", {0, 2, 3}, {4, 4, 1}, true);
    auto* other = Box("otherLayer", {0, 2, 6}, {4, 4, 1});
    other->sceneObject()->setLayer(5);
    auto* controller = Controller({0, 0, 0});
    controller->sceneObject()->setLayer(9);
    world->SetLayerCollision(9, 5, false);
    auto* own = controller->sceneObject()->AddComponent<BoxCollider>();
    // This box surrounds the capsule's start and moves with it. If the sweep did not skip its own
    // object, the runner would be stuck at once.
    own->setSize({3, 3, 3});
    controller->Move({0, 0, 10});
    EXPECT_NEAR(controller->transform()->position().z, 10.0f, 1e-4f);
    EXPECT_TRUE(contacts.empty());
}

// The drone ride moves the runner between a layer that meets the track and
// one that does not; the next move and the next step must follow at once.
TEST_F(CharacterControllerTest, ALayerChangeAppliesToTheNextMoveAndStep) {
    Box("floor", {0, -0.5f, 0}, {40, 1, 40});
    // The near face is at z = 2.5, so a blocked runner stays well short of the 3.0 used as the
    // dividing line below.
    auto* wall = Box("wall", {0, 2, 3}, {4, 4, 1});
    wall->sceneObject()->setLayer(5);
    auto* trigger = Box("trigger", {0, 2.5f, -3}, {4, 4, 1}, true);
    trigger->sceneObject()->setLayer(5);
    auto* controller = Controller({0, 0, 0});
    controller->sceneObject()->setLayer(9);
    // Only the pair 10 and 5 is switched off. Layer 9 keeps the default and still meets layer 5.
    world->SetLayerCollision(10, 5, false);
    controller->Move({0, 0, 10});
    EXPECT_LT(controller->transform()->position().z, 3.0f) << "layer 9 meets the wall";

    controller->sceneObject()->setLayer(10);
    controller->Move({0, 0, 10});
    EXPECT_GT(controller->transform()->position().z, 3.0f) << "on layer 10 the same move passes";

    // Puts the runner inside the trigger's box. It does not move between the two steps that
    // follow, so the layer alone decides whether the pair exists.
    controller->transform()->setPosition({0, 0, -3});
    world->Step();
    EXPECT_EQ(world->triggerPairCount(), 0) << "nor does the trigger see it";
    controller->sceneObject()->setLayer(9);
    world->Step();
    EXPECT_EQ(world->triggerPairCount(), 1) << "back on layer 9 the trigger sees it in the next step";
}

TEST_F(CharacterControllerTest, DisabledControllerStaysAndResizingChangesTheShape) {
    Box("wall", {0, 1, 3}, {40, 6, 1});
    auto* controller = Controller({0, 0, 0});
    controller->setEnabled(false);
    // A disabled controller reports no contact and leaves the position exactly as it was, hence
    // the exact comparison on the next line.
    EXPECT_EQ(controller->Move({0, 0, 5}), CollisionFlags::None);
    EXPECT_EQ(controller->transform()->position(), Vector3(0, 0, 0));

    controller->setEnabled(true);
    // The new sizes must reach the very next Move: the wall's face at 2.5 less radius 1.0 and skin
    // 0.2 stops it at 1.3.
    controller->setRadius(1.0f);
    controller->setSkinWidth(0.2f);
    controller->Move({0, 0, 5});
    EXPECT_NEAR(controller->transform()->position().z, 2.5f - 1.0f - 0.2f, 2e-3f);

    // A roll: shorter and lowered, so a low beam above no longer blocks.
    Box("beam", {0, 1.9f, 1}, {40, 0.8f, 0.5f});
    controller->setRadius(0.5f);
    controller->setSkinWidth(0.08f);
    controller->transform()->setPosition({0, 0, -3});
    // Height 1 is twice the radius, so the capsule becomes a ball. The centre drops to 0.5 with
    // it, which keeps the bottom at the object's position.
    controller->setHeight(1.0f);
    controller->setCenter({0, 0.5f, 0});
    controller->Move({0, 0, 3});
    EXPECT_NEAR(controller->transform()->position().z, 0.0f, 1e-3f);

    // Bad sizes and a slope past 90 degrees must throw in the setter itself, not in a later Move.
    EXPECT_THROW(controller->setRadius(-1), ArgumentOutOfRangeError);
    EXPECT_THROW(controller->setHeight(-1), ArgumentOutOfRangeError);
    EXPECT_THROW(controller->setSkinWidth(-1), ArgumentOutOfRangeError);
    EXPECT_THROW(controller->setSlopeLimit(91), ArgumentOutOfRangeError);
}

// Sits on the trigger's own object and notes the name of each collider that enters.
class Detector : public Behaviour, public ITriggerReceiver {
public:
    std::vector<std::string> entered;
    void OnTriggerEnter(Collider& other) override { entered.push_back(other.name()); }
};

TEST_F(CharacterControllerTest, OtherObjectsTriggersSeeItInTheStep) {
    auto* trigger = Box("pickup", {0, 1, 3}, {2, 2, 1}, true);
    auto* detector = trigger->sceneObject()->AddComponent<Detector>();
    auto* controller = Controller({0, 0, 0});
    // The move ends at z = 3, in the middle of the trigger, which does not stop it.
    controller->Move({0, 0, 3});
    EXPECT_TRUE(detector->entered.empty()) << "trigger calls wait for the physics step";
    world->Step();
    // One entry for the single overlap, under the name that Controller gives its object.
    EXPECT_EQ(detector->entered, std::vector<std::string>{"runner"});
}

TEST_F(CharacterControllerTest, SingleColliderRayAndBounds) {
    auto* box = Box("box", {5, 0, 0}, {2, 2, 2});
    box->transform()->setRotation(Euler(0, 45, 0));
    // A ray aimed at one collider must still answer when that collider is disabled, and so must
    // bounds() below.
    box->setEnabled(false);
    RaycastHit hit;
    ASSERT_TRUE(box->Raycast({0, 0, 0}, {1, 0, 0}, hit, 10));
    EXPECT_EQ(hit.collider, box);
    // Turned by 45 degrees, the box points an edge at the origin. Half the diagonal of its 2 by 2
    // section is sqrt(2), so the edge is at 5 - 1.414 = 3.586, which is also why a reach of 3
    // misses.
    EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(2.0f), 1e-4f);
    EXPECT_FALSE(box->Raycast({0, 0, 0}, {-1, 0, 0}, hit, 10));
    EXPECT_FALSE(box->Raycast({0, 0, 0}, {1, 0, 0}, hit, 3));
    EXPECT_THROW(box->Raycast({0, 0, 0}, {0, 0, 0}, hit, 3), ArgumentError);

    const Bounds b = box->bounds();
    EXPECT_NEAR(b.center.x, 5.0f, 1e-5f);
    // The bounds are aligned to the world axes, so the turn about y widens x to sqrt(2) and leaves
    // y at 1.
    EXPECT_NEAR(b.extents.x, std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(b.extents.y, 1.0f, 1e-4f);
    auto* capsule = Capsule("capsule", {0, 0, 0}, 0.5f, 3, 1);
    // The height counts the round ends: 3 / 2 = 1.5 along y, the axis that direction 1 selects.
    EXPECT_NEAR(capsule->bounds().extents.y, 1.5f, 1e-5f);
    EXPECT_NEAR(capsule->bounds().extents.x, 0.5f, 1e-5f);
}

} // namespace
