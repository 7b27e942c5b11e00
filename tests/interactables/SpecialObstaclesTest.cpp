// Jump pads, camera poles, transforming obstacles and compound vehicles:
// the lift and its hand-overs, the pole's enrage distances, the demolition
// of a transforming obstacle and the appendage counts.
#include "PowerupFixture.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/CameraPoleObstacle.h"
#include "interactables/CompoundObstacle.h"
#include "interactables/IJumpPadCamera.h"
#include "interactables/IJumpPadRunner.h"
#include "interactables/IMovingObstacleContext.h"
#include "interactables/IObstacleSound.h"
#include "interactables/JumpPad.h"
#include "interactables/MovingObstacleServices.h"
#include "interactables/TransformingObstacle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Interactables;
using Engine::SceneObject;
using Engine::Vector3;
using Vellgate::Tests::ErrorCapture;
using Vellgate::Tests::PowerupFixture;

// Writes each request as text into one list, so a test checks the order of calls along with their
// values.
struct RecordingRunner final : IJumpPadRunner {
    void OverrideGameSpeed(float speed, float time) override {
        calls.push_back("speed " + Num(speed) + " in " + Num(time));
    }
    void EndGameSpeedOverride(float time) override { calls.push_back("end speed in " + Num(time)); }
    void GoToNearestPath(std::int32_t types, float distance) override {
        calls.push_back("path " + std::to_string(types) + " within " + Num(distance));
    }
    void EndJumpPad() override { calls.push_back("ended"); }
    PowerupHandler* powerupHandler() const override { return handler; }
    // Tenths cut to a whole number, which keeps float digits out of the texts: 25.0 becomes "250"
    // and 2.5 becomes "25".
    static std::string Num(float v) { return std::to_string(static_cast<int>(v * 10.0f)); }
    std::vector<std::string> calls;
    PowerupHandler* handler = nullptr;
};

// Counts both directions separately, so a camera given back twice shows up as well as one never
// given back.
struct RecordingCamera final : IJumpPadCamera {
    void SetOverride(JumpPad&) override { ++sets; }
    void RemoveOverride(JumpPad&) override { ++removes; }
    int sets = 0, removes = 0;
};

class JumpPadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pad type asks this function for its camera, and the setting is shared by all pads.
        // It must be in place before a pad is handed a runner.
        JumpPad::InitializeType([this] { return &camera; });
        SceneObject* root = SceneObject::Create("JumpPad");
        trigger = root->AddComponent<Engine::BoxCollider>();
        trigger->setIsTrigger(true);
        pad = root->AddComponent<JumpPad>();
        pad->_collider = trigger;
        // The curve ends at 0.8 rather than 1, so a pad that ignored the curve's end would lift 30
        // units instead of 30 * 0.8 = 24.
        pad->_transitionCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.8f);
        pad->DoInit(nullptr);
        runner.handler = fixture.handler.get();
    }
    // The function set in SetUp points into this fixture. The camera is destroyed before the
    // runtime, so the function is cleared while both still exist.
    void TearDown() override { JumpPad::InitializeType({}); }

    // Steps of 0.1 s; returns the height the runner read.
    float Lift(int steps) {
        float total = 0.0f;
        for (int i = 0; i < steps; ++i) {
            pad->DoUpdate(0.1f, true);
            // Read once after each update, because reading takes the height gained since the last
            // read.
            total += pad->deltaHeight();
        }
        return total;
    }

    Engine::Runtime runtime;
    PowerupFixture fixture;
    RecordingRunner runner;
    RecordingCamera camera;
    Engine::BoxCollider* trigger = nullptr;
    JumpPad* pad = nullptr;
};

TEST_F(JumpPadTest, LiftsByHeightTimesTheCurvesEndOverTheTransitionAndHandsEverythingBack) {
    EXPECT_TRUE(trigger->enabled());
    pad->HandOver(runner);
    EXPECT_FALSE(trigger->enabled());
    // In tenths: speed 25 at once, then the nearest path of types 2 within 30 units.
    EXPECT_EQ(runner.calls, (std::vector<std::string>{"speed 250 in 0", "path 2 within 300"}));
    EXPECT_EQ(camera.sets, 1);

    // Nine steps are 0.9 s of 2.5 s, a share of 0.36, so 24 * 0.36 = 8.64 units.
    EXPECT_NEAR(Lift(9), 30.0f * 0.8f * 0.36f, 1e-3f);
    EXPECT_EQ(camera.removes, 0);
    Lift(1); // 1 s: the camera goes back, the lift goes on
    EXPECT_EQ(camera.removes, 1);
    EXPECT_TRUE(pad->transitioning());
    // Steps of a float 0.1 reach 2.5 s on the 26th.
    const float rest = Lift(16);
    // The tenth step took the share to 0.4, which leaves 0.6: 24 * 0.6 = 14.4 units.
    EXPECT_NEAR(rest, 30.0f * 0.8f * 0.6f, 1e-3f);
    EXPECT_FALSE(pad->transitioning());
    EXPECT_EQ(runner.calls.back(), "ended");
    // The speed override ends before the runner is told that the jump is over.
    EXPECT_EQ(runner.calls[runner.calls.size() - 2], "end speed in 0");
    EXPECT_EQ(camera.removes, 1);
    // Idle steps carry nothing; a read resets.
    EXPECT_NEAR(Lift(3), 0.0f, 1e-6f);
    // The height reported is the pad's full 30, without the curve's 0.8.
    EXPECT_FLOAT_EQ(pad->jumpHeight(), 30.0f);
}

// The pad reaches the suit through the handler that SetUp gave the runner. Were the suit not
// active first, there would be nothing to pause.
TEST_F(JumpPadTest, PausesAnActiveSpeedSuitForTheLiftAndResumesIt) {
    SpeedSuitPowerup& suit = *fixture.set.speedSuit;
    suit.RunStarted(nullptr);
    suit.Start(PowerupOrigin::Pickup);
    pad->HandOver(runner);
    EXPECT_EQ(suit.state(), Powerup::State::Paused);
    // 26 steps carry the lift past its 2.5 s, and with its end the suit runs again.
    Lift(26);
    EXPECT_EQ(suit.state(), Powerup::State::Active);
}

TEST_F(JumpPadTest, AReusedPadGivesBackAHeldCameraAndStartsIdle) {
    pad->HandOver(runner);
    // 0.2 s is well before the 1 s at which the camera goes back by itself, so the pad still holds
    // it when its chunk is despawned.
    Lift(2);
    pad->DoChunkDespawned();
    EXPECT_EQ(camera.removes, 1);
    pad->DoInit(nullptr);
    EXPECT_TRUE(trigger->enabled());
    EXPECT_FALSE(pad->transitioning());
    // The init after a despawn must not give the camera back a second time.
    EXPECT_EQ(camera.removes, 1);
}

TEST_F(JumpPadTest, PreviewRunsAlongTheLiftUntilBeforeItsEnd) {
    // The interval is a share of the lift: points fall at 0, 0.25, 0.5 and 0.75, and the end at 1
    // is left out, which makes 4.
    pad->_gizmoInterval = 0.25f;
    const std::vector<Vector3> points = pad->PreviewPoints();
    ASSERT_EQ(points.size(), 4u);
    // Point 2 is halfway: 24 * 0.5 = 12 up, and 0.5 * 2.5 s * 25 units a second = 31.25 along.
    EXPECT_NEAR(points[2].y, 30.0f * 0.8f * 0.5f, 1e-4f);
    EXPECT_NEAR(points[2].z, 0.5f * 2.5f * 25.0f, 1e-4f);
}

// Makes the pole's sound from its definition and records what it is
// asked to do; nothing else of the run is needed.
class SoundsOnly final : public IMovingObstacleContext {
public:
    class Sound final : public IObstacleSound {
    public:
        explicit Sound(SoundsOnly& owner) : _owner(owner) {}
        bool isPlaying() const override { return playing; }
        void Play() override {
            playing = true;
            // Counted in the owner and not in the sound, so the totals can still be read after the
            // pole has let its sound go.
            ++_owner.plays;
        }
        void Stop() override { playing = false; }
        void SetVolume(float) override {}
        void Release() override { ++_owner.releases; }
        bool playing = false;

    private:
        SoundsOnly& _owner;
    };
    Engine::Transform* RunnerTransform(Vellgate::Run::Character::ICharacter*) const override { return nullptr; }
    float gameSpeed() const override { return 0.0f; }
    float gameDeltaTime() const override { return 0.0f; }
    std::unique_ptr<IObstacleSound> CreateSound(const std::string& definition, Engine::Transform* follow) override {
        definitions.push_back(definition);
        followed = follow;
        auto sound = std::make_unique<Sound>(*this);
        // A plain pointer to a sound the caller owns; it may be read only while the pole keeps
        // that sound.
        last = sound.get();
        return sound;
    }
    void AssignRandomTrainMeshes(Engine::MeshRenderer*, const std::vector<Engine::MeshRenderer*>&,
                                 Engine::MeshRenderer*) override {}
    void ShakeCamera(const ObstacleCameraShake&) override {}

    std::vector<std::string> definitions;
    Engine::Transform* followed = nullptr;
    Sound* last = nullptr;
    int plays = 0;
    int releases = 0;
};

class CameraPoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both lookups must be set before the pole wakes, since it makes its sound on waking.
        MovingObstacleServices::InitializeType([this] { return &sounds; });
        runnerObject = SceneObject::Create("Runner");
        CameraPoleObstacle::InitializeType([this] { return runnerObject->transform(); });
        SceneObject* root = SceneObject::Create("Pole");
        // The root stays inactive while the pole is filled in; activating it wakes the pole with
        // its audio definition and objects already there.
        root->SetActive(false);
        angry = SceneObject::Create("Angry", root->transform());
        angry->SetActive(false);
        pole = root->AddComponent<CameraPoleObstacle>();
        pole->_enragedObjects = {angry};
        pole->_enrageAudio = "CameraPoleAlarm";
        root->SetActive(true);
        pole->DoInit(nullptr);
    }
    void TearDown() override {
        CameraPoleObstacle::InitializeType({});
        MovingObstacleServices::ResetTypeForTests();
    }
    // The pole stands at the origin, so x is the distance across and z the distance along,
    // negative before the pole. Each call is one update of the pole.
    void RunnerAt(float x, float z) {
        runnerObject->transform()->setPosition({x, 0.0f, z});
        pole->DoUpdate(0.02f, true);
    }
    bool alarmPlaying() const { return sounds.last && sounds.last->playing; }

    // Outlives the runtime: the pole gives its sound back when the runtime's
    // scene is torn down.
    SoundsOnly sounds;
    Engine::Runtime runtime;
    SceneObject* runnerObject = nullptr;
    SceneObject* angry = nullptr;
    CameraPoleObstacle* pole = nullptr;
};

TEST_F(CameraPoleTest, EnragesInsideTenUnitsAndCalmsOutside) {
    EXPECT_FALSE(angry->activeSelf());
    // Already inside ten units, yet not enraged: had this step counted, the check below would
    // fail.
    RunnerAt(0.0f, -5.0f); // the first step of a pass only settles
    EXPECT_FALSE(pole->isEnraged());
    RunnerAt(0.0f, -9.9f);
    EXPECT_TRUE(pole->isEnraged());
    EXPECT_TRUE(angry->activeSelf());
    RunnerAt(0.0f, -10.1f);
    EXPECT_FALSE(pole->isEnraged());
    EXPECT_FALSE(angry->activeSelf());
}

TEST_F(CameraPoleTest, TheEnrageSoundPlaysOnlyWithinTwoUnitsAcross) {
    // Spends the settling step far away, so that the next step can enrage the pole.
    RunnerAt(0.0f, -20.0f);
    RunnerAt(3.0f, -5.0f);
    EXPECT_TRUE(pole->isEnraged());
    EXPECT_FALSE(alarmPlaying());
    // Calms the pole, so the next approach enrages it afresh. One play in the end shows that the
    // approach 3 units across made no sound.
    RunnerAt(3.0f, -20.0f);
    RunnerAt(1.5f, -5.0f);
    EXPECT_TRUE(alarmPlaying());
    EXPECT_EQ(sounds.plays, 1);
}

TEST_F(CameraPoleTest, TheEnrageSoundIsMadeOnceFromItsDefinitionWhenThePoleWakesAndReleasedWithIt) {
    EXPECT_EQ(sounds.definitions, std::vector<std::string>{"CameraPoleAlarm"});
    EXPECT_EQ(sounds.followed, pole->transform());
    for (int pass = 0; pass < 2; ++pass) {
        pole->DoInit(nullptr);
        // Each init starts a new pass with its own settling step, so this one is spent outside and
        // the next enrages: one play per pass, 2 in all.
        RunnerAt(0.0f, -20.0f);
        RunnerAt(0.0f, -5.0f);
    }
    EXPECT_EQ(sounds.definitions.size(), 1u) << "one instance for every pass";
    EXPECT_EQ(sounds.plays, 2);
    Engine::Object::Destroy(pole->sceneObject());
    // The count is read after a frame has run, by which time the destroyed pole has released its
    // sound.
    runtime.RunFrames(1);
    EXPECT_EQ(sounds.releases, 1);
}

TEST(TransformingObstacleTest, InitShowsTheUntransformedSetADemolitionTheOtherAndPhysicsOnlyLogs) {
    Engine::Runtime runtime;
    SceneObject* root = SceneObject::Create("Gate");
    SceneObject* model = SceneObject::Create("Model", root->transform());
    // The whole set sits under the model root and the broken one beside it, so hiding the model
    // leaves the broken set in view.
    SceneObject* whole = SceneObject::Create("Whole", model->transform());
    SceneObject* broken = SceneObject::Create("Broken", root->transform());
    auto* obstacle = root->AddComponent<TransformingObstacle>();
    obstacle->_modelRoot = model->transform();
    obstacle->_objectsToDisableOnTransformation = {whole};
    obstacle->_objectsToEnableOnTransformation = {broken};
    obstacle->DoInit(nullptr);
    EXPECT_TRUE(whole->activeSelf());
    EXPECT_FALSE(broken->activeSelf());
    obstacle->DoDemolish(false);
    // activeSelf is the object's own flag, so this shows that the object itself was switched off
    // and not merely hidden with its parent.
    EXPECT_FALSE(whole->activeSelf());
    EXPECT_TRUE(broken->activeSelf());
    EXPECT_FALSE(model->activeSelf());

    obstacle->DoInit(nullptr);
    EXPECT_TRUE(whole->activeSelf());
    EXPECT_TRUE(model->activeSelf());
    ErrorCapture log;
    obstacle->DoDemolish(true);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0].first, "TransformingObstacle");
    EXPECT_EQ(log.errors[0].second,
              "DoDemolishPhysics called on a TransformingObstacle of Gate which doesn't make sense...");
    // The init had hidden this set, so the swap took place here too; unlike the plain demolition,
    // the model root stays shown.
    EXPECT_TRUE(broken->activeSelf());
    EXPECT_TRUE(model->activeSelf());
    // The list with the obstacle's own root is refused; the one with just an object under the
    // model root passes.
    EXPECT_FALSE(obstacle->ValidateDisableObjects({whole, root}));
    EXPECT_TRUE(obstacle->ValidateDisableObjects({whole}));
}

TEST(CompoundObstacleTest, CountsShowTheUniqueFrontAndAppendagesAndAnOutOfRangeCountChangesNothing) {
    Engine::Runtime runtime;
    SceneObject* root = SceneObject::Create("Vehicle");
    SceneObject* front = SceneObject::Create("Front", root->transform());
    std::vector<SceneObject*> parts;
    for (int i = 0; i < 5; ++i)
        parts.push_back(SceneObject::Create("Part" + std::to_string(i), root->transform()));
    auto* compound = root->AddComponent<CompoundObstacle>();
    compound->_uniqueFront = front;
    compound->_appendages = parts;
    // One character for the front, F or -, then 1 or 0 for each appendage in order, so one
    // comparison covers the whole vehicle.
    auto shown = [&] {
        std::string s = front->activeSelf() ? "F" : "-";
        for (SceneObject* p : parts)
            s += p->activeSelf() ? "1" : "0";
        return s;
    };
    // The front counts as one of the 3 and takes the place of part 0, so only parts 1 and 2 are
    // shown.
    compound->SetCompoundCount(3, true);
    EXPECT_EQ(shown(), "F01100");
    // Without the front all 5 come from the appendages, which is the largest count they allow.
    compound->SetCompoundCount(5, false);
    EXPECT_EQ(shown(), "-11111");
    ErrorCapture log;
    compound->SetCompoundCount(6, false);
    // One past the top and one below zero: each logs a single error and leaves the parts as they
    // were.
    compound->SetCompoundCount(-1, true);
    EXPECT_EQ(shown(), "-11111");
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(log.errors[0].second, "Attempting to activate 6 appendages on an obstacle that only has 5 appendages");
}

} // namespace
