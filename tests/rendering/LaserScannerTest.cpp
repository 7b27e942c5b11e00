// The laser scanner: idle spots, target choice and priority, the sweep and
// its ends, game time.
#include "rendering/LaserScanner.h"

#include "RenderingTestSupport.h"
#include "engine/base/MathUtil.h"
#include "engine/base/Random.h"
#include "engine/base/VectorUtil.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "rendering/Scannable.h"
#include "rendering/ToggleSceneObjectVFX.h"

#include <cmath>

using namespace Vellgate::Rendering;

namespace {

// Drives a laser scanner with hand-made trigger calls and engine frames, then reads back what it
// scans, how far the sweep is and where its head points. SetUp builds a body, head and laser chain
// and gives the scanner a fake run as its source of game time. Target places something scannable,
// a test hands its collider to OnTriggerEnter or OnTriggerExit, and Frame lets the scanner choose,
// turn and sweep. Engine frames and game time are counted apart, so a test can hold the game still
// while frames go on.
class LaserScannerTest : public Testing::WorldLookTest {
protected:
    void SetUp() override {
        WorldLookTest::SetUp();
        // A fixed seed keeps the random waits and spots repeatable from run to run.
        Engine::Random::ResetShared(99);
        // The provider captures this fixture, so TearDown has to reset it before the fixture goes
        // away.
        LaserScanner::InitializeType([this]() -> IWorldRun* { return &run; });
        Engine::SceneObject* root = Engine::SceneObject::Create("Scanner");
        // Kept inactive until the references below are filled in, so that the scanner is complete
        // when the last line of SetUp enables it.
        root->SetActive(false);
        scanner = root->AddComponent<LaserScanner>();
        Engine::Transform* head = Engine::SceneObject::Create("Head", root->transform())->transform();
        head->setLocalPosition({0.0f, 1.0f, 0.0f});
        Engine::Transform* laser = Engine::SceneObject::Create("Laser", head)->transform();
        // The uneven scale shows that the stretch divides by the laser's own scale; with 1 on each
        // axis the result would equal the plain width and distance.
        laser->setLocalScale({0.5f, 1.0f, 2.0f});
        scanner->_body = root->transform();
        scanner->_head = head;
        scanner->_scanner = laser;
        scanner->_self = root->AddComponent<Engine::BoxCollider>();
        scanner->_scanningEffect = glow = Engine::SceneObject::Create("Glow")->AddComponent<ToggleSceneObjectVFX>();
        root->SetActive(true);
    }
    void TearDown() override {
        LaserScanner::ResetTypeForTests();
        WorldLookTest::TearDown();
    }
    Engine::BoxCollider* Target(const char* name, Engine::Vector3 at, bool priority = false) {
        Engine::SceneObject* o = Engine::SceneObject::Create(name);
        o->transform()->setPosition(at);
        o->AddComponent<Scannable>()->_isPriorityTarget = priority;
        return o->AddComponent<Engine::BoxCollider>();
    }
    // Game time moves after the engine frame, so the scanner sees the time from before the step.
    // At time scale 0 the engine frame still runs while run.time stands still.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            runtime->RunFrame();
            run.time += static_cast<float>(FrameTime) * run.timeScale;
        }
    }
    // Measured about the up axis, positive to the right: facing along +x gives 90.
    float HeadYaw() const {
        return Engine::SignedAngle(Engine::Vec3::Forward, scanner->_head->forward(), Engine::Vec3::Up);
    }

    Testing::FakeWorldRun run;
    LaserScanner* scanner = nullptr;
    VFX* glow = nullptr;
};

} // namespace

TEST_F(LaserScannerTest, IdleScansWaitHalfASecondToTwoAndPickSpotsSixToTenAwaySpreadApart) {
    // Any angle within 45 degrees of straight ahead is at least 135 away from 180, so the first
    // spot passes the spread check below.
    float previousAngle = 180.0f;
    float scheduledAt = 0.0f; // enabled at game time 0
    for (int scan = 0; scan < 20; ++scan) {
        const float wait = scanner->nextScanTime() - scheduledAt;
        EXPECT_GE(wait, 0.5f);
        EXPECT_LE(wait, 2.0f);
        // Frames that start before the due time must not begin a scan; the first one that starts
        // at or after it does.
        while (run.time < scanner->nextScanTime()) {
            Frame();
            ASSERT_EQ(scanner->scanObject(), nullptr);
        }
        Frame();
        ASSERT_TRUE(scanner->scanningDummy());
        const Engine::Bounds box = scanner->scanObject()->bounds();
        EXPECT_EQ(box.extents, Engine::Vector3(1.0f));
        const float distance = Engine::Magnitude(box.center);
        EXPECT_GE(distance, 6.0f - 1e-4f);
        EXPECT_LE(distance, 10.0f + 1e-4f);
        const float angle = Engine::SignedAngle(Engine::Vec3::Forward, box.center, Engine::Vec3::Up);
        EXPECT_LE(std::fabs(angle), 45.0f + 1e-3f);
        EXPECT_GE(std::fabs(angle - previousAngle), 30.0f - 1e-3f);
        previousAngle = angle;
        // A sweep of an empty spot ends after one pass (or once out of range).
        while (scanner->scanObject()) {
            // Taken before the frame because that is the time the scanner sees in it. After the
            // loop it holds the time of the frame that ended the scan, from which the next wait is
            // measured.
            scheduledAt = run.time;
            Frame();
        }
    }
}

TEST_F(LaserScannerTest, APriorityTargetTakesOverOnTheNextFrameAndIsScannedAgainAndAgain) {
    Engine::BoxCollider* crate = Target("Crate", {0.0f, 1.0f, 5.0f});
    Engine::BoxCollider* marked = Target("Marked", {0.0f, 1.0f, 4.0f}, true);
    Engine::BoxCollider* other = Target("Other", {0.0f, 1.0f, 3.0f});
    scanner->OnTriggerEnter(*scanner->_self); // its own collider is ignored
    scanner->OnTriggerEnter(*crate);
    // One entry and not two: the scanner's own collider was not queued.
    EXPECT_EQ(scanner->queued(), 1);
    Frame();
    EXPECT_EQ(scanner->scanObject(), crate->sceneObject()->GetComponent<Scannable>());
    EXPECT_TRUE(glow->isPlaying());
    scanner->OnTriggerEnter(*other); // an ordinary newcomer waits
    EXPECT_EQ(scanner->scanObject(), crate->sceneObject()->GetComponent<Scannable>());
    scanner->OnTriggerEnter(*marked);
    // The running scan is dropped inside the trigger call itself; the marked target is taken up by
    // the following frame.
    EXPECT_EQ(scanner->scanObject(), nullptr);
    EXPECT_FALSE(glow->isPlaying());
    Frame();
    const IScannable* priority = marked->sceneObject()->GetComponent<Scannable>();
    EXPECT_EQ(scanner->scanObject(), priority);
    float highest = 0.0f;
    // At 16 frames a sweep the progress starts over twice and ends about halfway, so the target
    // must survive two completed sweeps.
    for (int i = 0; i < 40; ++i) { // 2.5 sweeps
        Frame();
        highest = std::max(highest, scanner->scanProgress());
        EXPECT_EQ(scanner->scanObject(), priority);
    }
    EXPECT_LE(highest, 1.0f + 1e-4f);
    EXPECT_LT(scanner->scanProgress(), 1.0f);
    // The crate entered before the other target, but its interrupted scan is not taken up again.
    scanner->OnTriggerExit(*marked);
    EXPECT_EQ(scanner->scanObject(), nullptr);
    Frame();
    EXPECT_EQ(scanner->scanObject(), other->sceneObject()->GetComponent<Scannable>()); // the first still queued
}

TEST_F(LaserScannerTest, TheSweepTiltsAcrossTheTargetAndStretchesToIt) {
    Engine::BoxCollider* crate = Target("Crate", {0.0f, 1.0f, 4.0f});
    scanner->OnTriggerEnter(*crate);
    Frame(); // turned at once (straight ahead), glow on, a sixteenth of the sweep
    // Half the angle the target covers from the head: 0.5 up at 4 away is about 7.13 degrees.
    const float half = std::atan(0.5f / 4.0f) * Engine::Rad2Deg;
    const Engine::Vector3 e = scanner->_scanner->localRotation() * Engine::Vec3::Forward;
    const float pitch = Engine::SignedAngle(Engine::Vec3::Forward, e, Engine::Vec3::Right);
    // The tilt runs from -half to +half and is 2/16 of the way across after one frame, about -7.13
    // + 1.78 = -5.34 degrees.
    EXPECT_NEAR(pitch, -half + 2.0f * half * (2.0f / 16.0f), 1e-3f);
    // The target's width of 1 over the laser's own 0.5, and below it the distance 4 over its own
    // 2; both give 2.
    EXPECT_NEAR(scanner->_scanner->localScale().x, 1.0f / 0.5f, 1e-4f);
    EXPECT_NEAR(scanner->_scanner->localScale().z, 4.0f / 2.0f, 1e-4f);
}

TEST_F(LaserScannerTest, TenUnitsAwayEndsTheScanAndTimeScaleZeroFreezesIt) {
    Engine::BoxCollider* far = Target("Far", {0.0f, 1.0f, 10.0f});
    scanner->OnTriggerEnter(*far);
    Frame();
    EXPECT_EQ(scanner->scanObject(), nullptr);
    EXPECT_FALSE(glow->isPlaying());

    Engine::BoxCollider* aside = Target("Aside", {8.0f, 1.0f, 0.0f}); // 90 degrees to the right
    scanner->OnTriggerEnter(*aside);
    Frame(); // 22.5 degrees a frame at 360 a second
    EXPECT_NEAR(HeadYaw(), 22.5f, 1e-3f);
    run.timeScale = 0.0f;
    Frame(5);
    EXPECT_NEAR(HeadYaw(), 22.5f, 1e-3f);
    run.timeScale = 1.0f;
    // Three more steps of 22.5 after the first make 90, so the head now faces the target and the
    // glow may start.
    Frame(3);
    EXPECT_NEAR(HeadYaw(), 90.0f, 1e-3f);
    EXPECT_TRUE(glow->isPlaying());
    // Read after the turn is finished, so the second freeze tests the sweep where the first tested
    // the turn.
    const float progress = scanner->scanProgress();
    run.timeScale = 0.0f;
    Frame(5);
    EXPECT_FLOAT_EQ(scanner->scanProgress(), progress);
}

TEST_F(LaserScannerTest, WithoutAScanDurationNothingIsScannedAndTheHeadRestsForward) {
    scanner->_scanDuration = 0.0f;
    scanner->_head->setRotation(Engine::Euler(0.0f, 45.0f, 0.0f));
    scanner->OnTriggerEnter(*Target("Crate", {0.0f, 1.0f, 4.0f}));
    // Later than the longest idle wait of 2, so an idle scan would be due as well and must also
    // stay away.
    run.time = 5.0f;
    Frame();
    EXPECT_EQ(scanner->scanObject(), nullptr);
    // The head returns at a fifth of the turning speed, 4.5 degrees a frame: 45 becomes 40.5.
    EXPECT_NEAR(HeadYaw(), 45.0f - 0.2f * 22.5f, 1e-3f);
    // Ten frames in all would cover the 45 degrees; the extra ones show that the head stops at 0
    // instead of swinging past.
    Frame(20);
    EXPECT_NEAR(HeadYaw(), 0.0f, 1e-3f);
    EXPECT_FALSE(glow->isPlaying());
}

TEST_F(LaserScannerTest, ATargetDestroyedInsideTheTriggerIsDroppedWithoutALeave) {
    Engine::BoxCollider* crate = Target("Crate", {0.0f, 1.0f, 4.0f});
    Engine::BoxCollider* other = Target("Other", {0.0f, 1.0f, 3.0f});
    scanner->OnTriggerEnter(*crate);
    scanner->OnTriggerEnter(*other);
    Frame();
    ASSERT_EQ(scanner->scanObject(), crate->sceneObject()->GetComponent<Scannable>());
    // One target is being scanned and the other is waiting, and neither gets an OnTriggerExit, so
    // the scanner must notice both losses in its own frame.
    Engine::SceneObject::Destroy(crate->sceneObject());
    Engine::SceneObject::Destroy(other->sceneObject());
    Frame();
    EXPECT_EQ(scanner->scanObject(), nullptr);
    EXPECT_EQ(scanner->queued(), 0);
    EXPECT_FALSE(glow->isPlaying());
}
