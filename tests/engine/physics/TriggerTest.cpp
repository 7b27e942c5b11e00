// Trigger pairs: order of calls across steps, colliders that go away
// mid-contact, the layer matrix, kinematic moves and the frame's physics
// phase.
#include "PhysicsFixture.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/loop/FrameLoop.h"
#include "engine/physics/ITriggerReceiver.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using PhysicsTest::PhysicsFixture;

namespace {

using Calls = std::vector<std::string>;

// Logs each trigger call as "enter A<-B", with the receiver's object first and the other
// collider's after the arrow. Probes share one list, so the list shows the order of calls across
// objects.
class Probe : public Behaviour, public ITriggerReceiver {
public:
    // Keeps only the pointer, so the list must outlive the probe.
    explicit Probe(Calls* calls) : _calls(calls) {}
    std::function<void(Collider&)> onEnter;
    // Holds the value from the latest call of any kind, not from the first.
    bool sawFixedStep = false;

    void OnTriggerEnter(Collider& other) override {
        Add("enter", other);
        // Runs after the entry is logged, so a callback that throws or disables something still
        // leaves its own call in the list.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Add("stay", other); }
    void OnTriggerExit(Collider& other) override { Add("exit", other); }

private:
    void Add(const char* what, Collider& other) {
        sawFixedStep = Time::inFixedTimeStep();
        _calls->push_back(std::string(what) + " " + name() + "<-" + other.name());
    }
    Calls* _calls;
};

class TriggerTest : public PhysicsFixture {
protected:
    Calls calls;
    // Returns a copy, so a result kept by a test is not changed by the next step. Clearing first
    // limits it to the calls of this step.
    Calls Step() {
        calls.clear();
        world->Step();
        return calls;
    }
    template <class C>
    C* WithProbe(C* collider) {
        // The type of collider depends on C, so the word template is needed for the compiler to
        // read AddComponent<Probe> as a template call.
        collider->sceneObject()->template AddComponent<Probe>(&calls);
        return collider;
    }
};

TEST_F(TriggerTest, CallsAcrossStepsInOrder) {
    auto* a = WithProbe(Box("A", {0, 0, 0}, {2, 2, 2}, true));
    auto* b = WithProbe(Sphere("B", {10, 0, 0}, 0.5f));
    auto* c = WithProbe(Sphere("C", {-10, 0, 0}, 0.5f));
    auto* d = WithProbe(Capsule("D", {0, 10, 0}, 0.5f, 2, 1, true));

    struct Row {
        const char* what;
        std::function<void()> act;
        Calls expected;
    };
    // The rows build on each other: each starts from the contacts the one before left, so they
    // cannot be reordered. Within a step exits come first, then entries, then stays, and each pair
    // is told to both sides.
    const std::vector<Row> rows = {
        {"nothing touches", [] {}, {}},
        {"B enters",
         [&] {
             b->transform()->setPosition({0.5f, 0, 0});
         },
         {"enter A<-B", "enter B<-A"}},
        {"C enters while B stays",
         [&] {
             // C's entry is listed before B's stay although B's contact is older: the kind of call
             // goes before the age of the pair.
             c->transform()->setPosition({-0.5f, 0, 0});
         },
         {"enter A<-C", "enter C<-A", "stay A<-B", "stay B<-A"}},
        {"B leaves, trigger D reaches A and B",
         [&] {
             b->transform()->setPosition({10, 0, 0});
             // At y = 1.8 D spans 0.8 to 2.8, which dips 0.2 into A and clears C, whose top is at
             // 0.5. So D brings one new pair, not two.
             d->transform()->setPosition({0, 1.8f, 0});
         },
         {"exit A<-B", "exit B<-A", "enter A<-D", "enter D<-A", "stay A<-C", "stay C<-A"}},
        {"C's collider disabled: dropped without exit", [&] { c->setEnabled(false); }, {"stay A<-D", "stay D<-A"}},
        {"C's collider enabled again: a fresh entry",
         [&] { c->setEnabled(true); },
         {"enter A<-C", "enter C<-A", "stay A<-D", "stay D<-A"}},
        {"C's object deactivated", [&] { c->sceneObject()->SetActive(false); }, {"stay A<-D", "stay D<-A"}},
        {"C's object active again",
         [&] { c->sceneObject()->SetActive(true); },
         {"enter A<-C", "enter C<-A", "stay A<-D", "stay D<-A"}},
        {"D destroyed: dropped without exit", [&] { Object::Destroy(d->sceneObject()); }, {"stay A<-C", "stay C<-A"}},
        {"C moves away",
         [&] {
             // An ordinary departure still gives exit calls, unlike disabling, deactivating or
             // destroying.
             c->transform()->setPosition({-10, 0, 0});
         },
         {"exit A<-C", "exit C<-A"}},
    };
    for (const auto& row : rows) {
        row.act();
        EXPECT_EQ(Step(), row.expected) << row.what;
    }
    EXPECT_EQ(world->triggerPairCount(), 0);
    (void)a;
}

TEST_F(TriggerTest, ReceiversOnlyWhenActiveAndEnabled) {
    auto* a = Box("A", {0, 0, 0}, {2, 2, 2}, true);
    auto* first = a->sceneObject()->AddComponent<Probe>(&calls);
    auto* second = a->sceneObject()->AddComponent<Probe>(&calls);
    Sphere("B", {0, 0, 0}, 0.5f);
    // Both probes sit on one object, so a single line shows that the disabled one is skipped. B
    // has no probe and adds no line of its own.
    second->setEnabled(false);
    EXPECT_EQ(Step(), (Calls{"enter A<-B"}));
    (void)first;
}

TEST_F(TriggerTest, CallbackThatDisablesTheOtherSkipsItsQueuedCalls) {
    auto* a = WithProbe(Box("A", {0, 0, 0}, {2, 2, 2}, true));
    auto* b = WithProbe(Sphere("B", {0, 0, 0}, 0.5f));
    auto* c = WithProbe(Sphere("C", {0, 0.5f, 0}, 0.5f));
    a->GetComponent<Probe>()->onEnter = [&](Collider& other) {
        // Happens while the calls of the same step are still being delivered, so the dispatch must
        // check again before each call.
        if (&other == b) b->setEnabled(false);
    };
    // B would receive "enter B<-A" after A's calls; it is gone by then.
    EXPECT_EQ(Step(), (Calls{"enter A<-B", "enter A<-C", "enter C<-A"}));
    // B's pair vanished without an exit, and C's pair carries on undisturbed.
    EXPECT_EQ(Step(), (Calls{"stay A<-C", "stay C<-A"}));
    (void)c;
}

TEST_F(TriggerTest, ThrowingReceiverDoesNotStopTheDispatch) {
    auto* a = WithProbe(Box("A", {0, 0, 0}, {2, 2, 2}, true));
    WithProbe(Sphere("B", {0, 0, 0}, 0.5f));
    // The probe logs before it throws, so A's entry is still expected. The exception must not
    // leave Step, and B must get its call afterwards.
    a->GetComponent<Probe>()->onEnter = [](Collider&) { throw std::runtime_error("boom"); };
    EXPECT_EQ(Step(), (Calls{"enter A<-B", "enter B<-A"}));
}

TEST_F(TriggerTest, LayerMatrixDecidesWhichPairsExist) {
    struct Case {
        int layerA, layerB;
        std::function<void(PhysicsWorld&)> setUp;
        bool contact;
    };
    // Switching off 3 and 9 must hold in either order and leave 3 against 3 alone. The last two
    // rows load a whole matrix from settings, where only 5 and 31 are off, so 5 and 30 still meet.
    const std::vector<Case> cases = {
        {0, 0, [](PhysicsWorld&) {}, true},
        {3, 9, [](PhysicsWorld& w) { w.SetLayerCollision(3, 9, false); }, false},
        {9, 3, [](PhysicsWorld& w) { w.SetLayerCollision(3, 9, false); }, false}, // both halves
        {3, 3, [](PhysicsWorld& w) { w.SetLayerCollision(3, 9, false); }, true},
        {5, 31,
         [](PhysicsWorld& w) {
             ProjectSettings settings;
             settings.SetLayerCollision(5, 31, false);
             w.SetCollisionMatrix(settings);
         },
         false},
        {5, 30,
         [](PhysicsWorld& w) {
             ProjectSettings settings;
             settings.SetLayerCollision(5, 31, false);
             w.SetCollisionMatrix(settings);
         },
         true},
    };
    for (const auto& c : cases) {
        TearDown(); // a fresh runtime and world per case
        SetUp();
        auto* a = WithProbe(Box("A", {0, 0, 0}, {2, 2, 2}, true));
        auto* b = Sphere("B", {0, 0, 0}, 0.5f);
        a->sceneObject()->setLayer(c.layerA);
        b->sceneObject()->setLayer(c.layerB);
        // Applied after the layers are set but before the first step, so no contact exists yet
        // that would have to be undone.
        c.setUp(*world);
        EXPECT_EQ(!Step().empty(), c.contact) << c.layerA << " vs " << c.layerB;
        // Asks with the layers swapped, so the getter has to be symmetric too.
        EXPECT_EQ(world->GetLayerCollision(c.layerB, c.layerA), c.contact);
        // Queries ignore the matrix.
        std::vector<Collider*> hits;
        world->OverlapSphere({0, 0, 0}, 0.1f, hits);
        EXPECT_EQ(hits.size(), 2u);
    }
}

TEST_F(TriggerTest, KinematicTargetsApplyInTheStepBeforeContacts) {
    auto* zone = WithProbe(Box("Zone", {0, 0, 0}, {2, 2, 2}, true));
    auto* mover = Place("Mover", {10, 0, 0});
    auto* body = mover->AddComponent<Rigidbody>();
    // The collider and the probe are on the child, the body on the parent. The step must therefore
    // carry the child along before it looks for contacts.
    auto* child = SceneObject::Create("Feet", mover->transform());
    child->transform()->setLocalPosition({0, -1, 0});
    child->AddComponent<SphereCollider>()->setRadius(0.25f);
    child->AddComponent<Probe>(&calls);

    // With the feet 1 below the mover, this target puts them at y = 0.5, inside the zone. The turn
    // about y does not shift them, as they lie on its axis.
    body->MovePosition({0, 1.5f, 0});
    body->MoveRotation(Euler(0, 90, 0));
    EXPECT_EQ(body->position(), (Vector3{10, 0, 0})) << "not before the step";
    EXPECT_EQ(Step(), (Calls{"enter Zone<-Feet", "enter Feet<-Zone"}));
    EXPECT_EQ(mover->transform()->position(), (Vector3{0, 1.5f, 0}));
    // For unit quaternions a dot product of 1 means the same rotation.
    EXPECT_NEAR(glm::dot(body->rotation(), Euler(0, 90, 0)), 1.0f, 1e-5f);
    EXPECT_FALSE(body->hasPendingMove());
    EXPECT_EQ(child->GetComponent<Collider>()->attachedRigidbody(), body);
    EXPECT_EQ(Step(), (Calls{"stay Zone<-Feet", "stay Feet<-Zone"})) << "no target: stays put";
    (void)zone;
}

TEST_F(TriggerTest, ABodyHearsTheContactsOfTheCollidersBelowIt) {
    WithProbe(Box("Zone", {0, 0, 0}, {2, 2, 2}, true));
    SceneObject* runner = Place("Runner", {0, 0, 0});
    runner->AddComponent<Rigidbody>();
    runner->AddComponent<SphereCollider>()->setRadius(0.25f);
    runner->AddComponent<Probe>(&calls);
    SceneObject* detector = SceneObject::Create("Detector", runner->transform());
    detector->AddComponent<SphereCollider>()->setRadius(0.25f);
    // Each pair by receiver collider: the body's own collider is heard once
    // on the body; the child's contact reaches the child's object (no
    // receiver there) and then the body's, so the body hears the zone twice
    // (layers keep a game's colliders apart where that matters).
    EXPECT_EQ(Step(),
              (Calls{"enter Zone<-Runner", "enter Zone<-Detector", "enter Runner<-Zone", "enter Runner<-Zone"}));

    // Without a body a child's contacts stay with the child.
    SceneObject* loose = Place("Loose", {0, 0, 0});
    // There is no Rigidbody on this object, the one difference from Runner that matters here.
    loose->AddComponent<Probe>(&calls);
    SceneObject::Create("LooseChild", loose->transform())->AddComponent<SphereCollider>()->setRadius(0.25f);
    const Calls next = Step();
    // Runner and Detector are still in the zone and add stay calls to this step, so single entries
    // are counted instead of comparing the full list.
    EXPECT_EQ(std::count(next.begin(), next.end(), "enter Loose<-Zone"), 0);
    EXPECT_EQ(std::count(next.begin(), next.end(), "enter Zone<-LooseChild"), 1);
}

// Asks its body to move one unit along x in each fixed step, so after step n the object is at x =
// n.
class Pusher : public Behaviour {
public:
    Rigidbody* body = nullptr;
    int steps = 0;

protected:
    void FixedUpdate() override {
        ++steps;
        // Only sets a target. It is applied in the physics phase that follows, so position() here
        // is still that of the previous step.
        body->MovePosition(body->position() + Vector3{1, 0, 0});
    }
};

TEST_F(TriggerTest, RunsInThePhysicsPhaseOfEachFixedStep) {
    // Must come before the new world is built: make_unique would otherwise construct it while the
    // old one still exists, which throws.
    world.reset();
    // Given the loop, the world steps itself in each fixed step, so this test never calls Step by
    // hand.
    world = std::make_unique<PhysicsWorld>(runtime->loop());
    // Spans x 4.5 to 5.5. The mover of radius 0.1 is clear of it at x = 4 and at x = 6, so it is
    // inside for step 5 alone and no stay call occurs.
    auto* zone = WithProbe(Box("Zone", {5, 0, 0}, {1, 1, 1}, true));
    auto* mover = Place("Mover", {0, 0, 0});
    mover->AddComponent<SphereCollider>()->setRadius(0.1f);
    auto* pusher = mover->AddComponent<Pusher>();
    // Has to be set before the first frame, since FixedUpdate uses the pointer without a check.
    pusher->body = mover->AddComponent<Rigidbody>();

    // Waits for fixed steps, not frames, because the mover's position depends on the steps alone.
    while (pusher->steps < 5)
        runtime->RunFrame();
    EXPECT_EQ(calls, (Calls{"enter Zone<-Mover"})) << "entered at x = 5 in step 5";
    EXPECT_TRUE(zone->GetComponent<Probe>()->sawFixedStep);
    while (pusher->steps < 6)
        runtime->RunFrame();
    EXPECT_EQ(calls, (Calls{"enter Zone<-Mover", "exit Zone<-Mover"}));
    world.reset(); // removes its hook; frames go on without it
    runtime->RunFrames(3);
    // The collider outlives its world here, so its link to the world must have been cleared.
    EXPECT_EQ(zone->world(), nullptr);
}

} // namespace
