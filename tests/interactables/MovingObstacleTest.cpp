// The moving obstacle kinds: oncoming vehicles and trains placed from the
// runner, the death-state slowdown, the passing sound's odds, the
// distance-driven move, the drop and the ping-pong swing.
#include "core/app/RoutineUtil.h"
#include "engine/base/Random.h"
#include "engine/loop/Console.h"
#include "engine/loop/ReplayClock.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/DroppingObstacle.h"
#include "interactables/IMovingObstacleContext.h"
#include "interactables/IObstacleSound.h"
#include "interactables/MovingObstacleServices.h"
#include "interactables/PingPongObstacle.h"
#include "interactables/SimpleMovingObstacle.h"
#include "interactables/SimpleTrainObstacle.h"
#include "interactables/TriggeredMovingObstacle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Interactables;
using Engine::SceneObject;
using Engine::Vector3;

// The time handed directly to DoUpdate. Frames run through the runtime use Delta instead, so the
// two do not mix within a test.
constexpr float Step = 1.0f / 60.0f;

// Held by shared pointer so that the count can be read, and carries on, independently of the sound
// objects that add to it.
struct SoundLog {
    int plays = 0;
};

class RecordingSound : public IObstacleSound {
public:
    explicit RecordingSound(std::shared_ptr<SoundLog> log) : _log(std::move(log)) {}
    bool isPlaying() const override { return playing; }
    void Play() override {
        playing = true;
        ++_log->plays;
    }
    void Stop() override { playing = false; }
    void SetVolume(float) override {}
    void Release() override { playing = false; }
    bool playing = false;

private:
    std::shared_ptr<SoundLog> _log;
};

// Stands in for the running game: a test moves the runner, sets the speed or pauses, and the
// obstacles see it at their next call. Camera shakes are only counted.
class StandInContext : public IMovingObstacleContext {
public:
    Engine::Transform* RunnerTransform(Vellgate::Run::Character::ICharacter*) const override { return runner; }
    float gameSpeed() const override { return speed; }
    // A pause shows up as frames of zero length, so a wait that sums this value holds while the
    // runtime goes on running frames.
    float gameDeltaTime() const override { return paused ? 0.0f : Engine::Time::deltaTime(); }
    std::unique_ptr<IObstacleSound> CreateSound(const std::string& definition, Engine::Transform*) override {
        // Any definition other than "Passing" counts as a running sound.
        auto sound = std::make_unique<RecordingSound>(definition == "Passing" ? passing : running);
        // The caller owns the sound; the list keeps a plain pointer so that a test can end its
        // playback. It is good only while the obstacle that asked for the sound keeps it.
        sounds.push_back(sound.get());
        return sound;
    }
    void AssignRandomTrainMeshes(Engine::MeshRenderer*, const std::vector<Engine::MeshRenderer*>&,
                                 Engine::MeshRenderer*) override {}
    void ShakeCamera(const ObstacleCameraShake&) override { ++shakes; }

    Engine::Transform* runner = nullptr;
    float speed = 10.0f;
    bool paused = false;
    int shakes = 0;
    std::shared_ptr<SoundLog> running = std::make_shared<SoundLog>();
    std::shared_ptr<SoundLog> passing = std::make_shared<SoundLog>();
    std::vector<RecordingSound*> sounds;
};

class MovingObstacleTest : public ::testing::Test {
protected:
    // An eighth of a second has an exact binary form, so sums of frames are exact too: 16 frames
    // make 2 s with no rounding that could shift a threshold by a frame.
    static constexpr double Delta = 0.125;

    MovingObstacleTest() {
        Engine::Time::Reset();
        runtime = std::make_unique<Engine::Runtime>(std::make_unique<Engine::ReplayClock>(std::vector<double>{Delta}));
        chunk = SceneObject::Create("Chunk")->transform();
        runner = SceneObject::Create("Runner")->transform();
        context.runner = runner;
        // The obstacles find their context through this static provider, so it has to be set
        // before a test initialises one.
        MovingObstacleServices::InitializeType([this] { return &context; });
        Engine::Console::setEcho(false);
        _messages = Engine::Console::messageReceived().Subscribe(
            [this](const std::string& message, const std::string&, Engine::LogType) { messages.push_back(message); });
    }
    ~MovingObstacleTest() override {
        // The runtime is torn down by hand while the services and the context still stand. Left to
        // the members' own order, the context would be destroyed first, because it is declared
        // after the runtime.
        runtime.reset();
        MovingObstacleServices::ResetTypeForTests();
        Vellgate::Core::App::RoutineUtil::ResetForTests();
        Engine::Time::Reset();
    }

    // An inactive obstacle object at a local spot of the chunk, with a model
    // child as its model root; the caller sets fields, then activates it.
    template <class T>
    T* Make(Vector3 localPosition, SceneObject*& object) {
        object = SceneObject::Create("Obstacle", chunk);
        // Made inactive before the component is added, because some fields are read on activation,
        // such as the collider that is resized there. Activating earlier would use the defaults.
        object->SetActive(false);
        object->transform()->setLocalPosition(localPosition);
        auto* obstacle = object->AddComponent<T>();
        // Obstacles such as the vehicles move this child and leave the object at its placed spot,
        // which is why the checks read the model root.
        obstacle->_modelRoot = SceneObject::Create("Model", object->transform())->transform();
        obstacle->_noColliders = true;
        return obstacle;
    }
    // DoInit places the model from where the runner is at that moment, so a test that needs
    // another starting distance must move the runner first.
    SimpleMovingObstacle* Vehicle(Vector3 localPosition, float speedFactor = 1.0f) {
        SceneObject* object = nullptr;
        auto* vehicle = Make<SimpleMovingObstacle>(localPosition, object);
        vehicle->_speedFactor = speedFactor;
        object->SetActive(true);
        vehicle->DoInit(nullptr);
        return vehicle;
    }
    static float ModelZ(const Obstacle* obstacle) { return obstacle->modelRoot()->position().z; }
    // Searches for part of a message among those logged since the fixture subscribed, so the order
    // and any surrounding text do not matter.
    bool Logged(const std::string& text) const {
        for (const auto& message : messages)
            if (message.find(text) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Transform* chunk = nullptr;
    Engine::Transform* runner = nullptr;
    StandInContext context;
    std::vector<std::string> messages;
    Engine::Subscription _messages;
};

TEST_F(MovingObstacleTest, AVehicleMeetsTheRunnerAtItsSpotAcrossAWorldShift) {
    SimpleMovingObstacle* vehicle = Vehicle({0, 0, 40});
    EXPECT_FLOAT_EQ(ModelZ(vehicle), 80.0f) << "speed factor 1, 40 ahead: twice as far at initialisation";
    // The model stands beyond its spot by the runner's remaining distance times the factor: 20
    // remain to the spot at 40, so it is at 60.
    runner->setPosition({0, 0, 20});
    vehicle->DoUpdate(Step, true);
    EXPECT_FLOAT_EQ(ModelZ(vehicle), 60.0f);

    // The level moves its origin back by 1000 during the approach.
    chunk->setPosition({0, 0, -1000});
    // The runner shifts along with the chunk. The spot is now at -960 and 20 units still remain,
    // so the model belongs at -940; a spot remembered in world coordinates would put it far off.
    runner->setPosition({0, 0, -980});
    vehicle->DoUpdate(Step, true);
    EXPECT_FLOAT_EQ(ModelZ(vehicle), -940.0f) << "the meeting point moved with the chunk";
    runner->setPosition({0, 0, -960});
    vehicle->DoUpdate(Step, true);
    EXPECT_FLOAT_EQ(ModelZ(vehicle), -960.0f) << "meets the runner at its placed spot";
}

TEST_F(MovingObstacleTest, TheScalingColliderShortensWithSpeedAndAStandingVehicleNeverMoves) {
    struct Case {
        float speedFactor, length;
        bool moves;
    };
    // The box reaches from -2 to 2 (model length 2): its front edge becomes
    // 2 / (factor + 1); -1 would divide by zero and keeps the length.
    const Case cases[] = {{1.0f, 3.0f, true}, {0.0f, 4.0f, false}, {-0.5f, 6.0f, false}, {-1.0f, 4.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speedFactor);
        SceneObject* object = nullptr;
        auto* vehicle = Make<SimpleMovingObstacle>({0, 0, 40}, object);
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->setSize({2, 2, 4});
        vehicle->_scalingBoxCollider = box;
        vehicle->_speedFactor = c.speedFactor;
        object->SetActive(true);
        // Activation alone resizes the box. The back edge stays at -2, so factor 1 gives a front
        // edge at 1 and length 3, while -0.5 gives a front edge at 4 and length 6.
        EXPECT_FLOAT_EQ(box->size().z, c.length);
        EXPECT_FLOAT_EQ(box->center().z, -2.0f + c.length / 2.0f) << "the back edge stays";
        EXPECT_EQ(vehicle->needsUpdate(), c.moves);
        // The previous case left the runner at 10, so it is put back before the initialisation
        // that depends on it.
        runner->setPosition({0, 0, 0});
        vehicle->DoInit(nullptr);
        runner->setPosition({0, 0, 10});
        vehicle->DoUpdate(Step, true);
        // With 30 units left, the moving vehicle is at 40 + 30 = 70. Factors of zero or below
        // leave the model at its spot, even when DoUpdate is called.
        EXPECT_FLOAT_EQ(ModelZ(vehicle), c.moves ? 70.0f : 40.0f);
    }
}

TEST_F(MovingObstacleTest, AfterADeathAVehicleInTheLaneStopsAndOneAsideDrivesOn) {
    // In the lane, 10 ahead: eases to a stop within 0.5 s.
    SimpleMovingObstacle* inLane = Vehicle({0, 0, 5});
    ASSERT_FLOAT_EQ(ModelZ(inLane), 10.0f);
    float before = ModelZ(inLane);
    // Passing false is the death state: the runner no longer sets the position, and the vehicle
    // goes on by itself. This first step also picks the slowdown mode, which is checked next.
    inLane->DoUpdate(Step, false);
    EXPECT_EQ(inLane->currentSlowdown(), ProgressSlowdownType::SlowdownOverDistance);
    EXPECT_LT(ModelZ(inLane), before) << "still moving at first";
    // With the step above this makes 31 steps, about 0.517 s, just past the half second in which
    // the vehicle comes to rest.
    for (int i = 0; i < 30; ++i)
        inLane->DoUpdate(Step, false);
    before = ModelZ(inLane);
    inLane->DoUpdate(Step, false);
    EXPECT_FLOAT_EQ(ModelZ(inLane), before) << "stopped after 0.5 s";
    EXPECT_GT(ModelZ(inLane), 2.0f);

    // 2 units ahead: stops at once.
    SimpleMovingObstacle* close = Vehicle({0, 0, 1});
    ASSERT_FLOAT_EQ(ModelZ(close), 2.0f);
    close->DoUpdate(Step, false);
    EXPECT_FLOAT_EQ(ModelZ(close), 2.0f);

    // More than 0.9 aside: full speed (factor 1 x game speed 10).
    SimpleMovingObstacle* aside = Vehicle({1.0f, 0, 5});
    aside->DoUpdate(Step, false);
    EXPECT_EQ(aside->currentSlowdown(), ProgressSlowdownType::DontSlowdown);
    // Together with the step above this makes 60 steps, one second at 10 units per second, which
    // takes the model from 10 to 0. The tolerance covers the rounding of sixty small additions.
    for (int i = 0; i < 59; ++i)
        aside->DoUpdate(Step, false);
    EXPECT_NEAR(ModelZ(aside), 0.0f, 1e-3f) << "10 units in one second";

    // The next step of the running game places it again and clears the mode.
    aside->DoUpdate(Step, true);
    EXPECT_EQ(aside->currentSlowdown(), ProgressSlowdownType::NotSet);
    EXPECT_FLOAT_EQ(ModelZ(aside), 10.0f);
}

TEST_F(MovingObstacleTest, ADemolishedVehicleStopsUntilItsNextInit) {
    SimpleMovingObstacle* vehicle = Vehicle({0, 0, 40});
    vehicle->DoDemolish(false);
    // A vehicle still following the runner would go to 60 here; the demolished one keeps its 80
    // and its model stays hidden.
    runner->setPosition({0, 0, 20});
    vehicle->DoUpdate(Step, true);
    EXPECT_FLOAT_EQ(ModelZ(vehicle), 80.0f);
    EXPECT_FALSE(vehicle->modelRoot()->sceneObject()->activeSelf());
    // The new start uses the runner's present place, 20 before the spot, and so gives 60 instead
    // of the 80 of the first initialisation.
    vehicle->DoInit(nullptr);
    EXPECT_FLOAT_EQ(ModelZ(vehicle), 60.0f);
    EXPECT_TRUE(vehicle->modelRoot()->sceneObject()->activeSelf());
}

TEST_F(MovingObstacleTest, ATrainSoundsAboutOnePassInThreeAndNeverFromAfar) {
    // The odds are drawn from the shared generator, so a fixed seed keeps the count the same from
    // run to run.
    Engine::Random::ResetShared(5);
    // Sends the runner past one train 300 times and returns how often the passing sound was
    // played. Only that count is reset at the start, so the running sound's count adds up over
    // both calls.
    auto passes = [this](float across) {
        SceneObject* object = nullptr;
        auto* train = Make<SimpleTrainObstacle>({across, 0, 20}, object);
        train->_audioDefinition = "Running";
        train->_passingAudioDefinition = "Passing";
        object->SetActive(true);
        context.passing->plays = 0;
        for (int pass = 0; pass < 300; ++pass) {
            runner->setPosition({0, 0, 0});
            train->DoInit(nullptr);
            train->OnChunkEntered();
            // Nothing ends a recorded sound by itself. One left playing could look to the train
            // like a sound still under way, so each pass begins with silence.
            for (RecordingSound* sound : context.sounds)
                sound->playing = false; // the last pass's sound has played out
            for (float z : {10.0f, 19.0f, 19.5f}) {
                runner->setPosition({0, 0, z});
                train->DoUpdate(Step, true);
            }
            EXPECT_TRUE(train->hasPassed());
        }
        return context.passing->plays;
    };
    const int near = passes(0.0f);
    // One in three of 300 is 100 on average, with a standard deviation of about 8, so limits 30 to
    // either side leave ample room and still rule out odds of a half or a fifth.
    EXPECT_GT(near, 70);
    EXPECT_LT(near, 130);
    EXPECT_EQ(passes(8.0f), 0) << "8 units aside is beyond 7.5";
    // Two trains with 300 initialisations each. The distant one is included, so the 7.5 unit limit
    // applies to the passing sound alone.
    EXPECT_EQ(context.running->plays, 600) << "the running sound plays at every init";
}

TEST_F(MovingObstacleTest, ATriggeredMoverBlendsOverTheRunnersDistanceWindow) {
    struct Case {
        bool continueAfterEnd;
        float start, end, runnerZ, expectedY;
    };
    // Own spot at z 50 and y 0, start transform 10 above; the window runs
    // from 20 ahead down to 10 ahead.
    const Case cases[] = {
        {false, 20, 10, 20, 10.0f}, // 30 ahead: not started
        {false, 20, 10, 35, 5.0f},  // halfway
        {false, 20, 10, 45, 0.0f},  // past the end: rests at the curve's value for 1
        {true, 20, 10, 45, -5.0f},  // past the end, continuing: 1.5 of the way
        {false, 15, 15, 45, 10.0f}, // empty window: never moves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runnerZ);
        SceneObject* object = nullptr;
        auto* mover = Make<TriggeredMovingObstacle>({0, 0, 50}, object);
        Engine::Transform* start = SceneObject::Create("Start", chunk)->transform();
        // Shares x and z with the mover's own spot, so y alone tells how far the blend has come:
        // 10 at the start, 0 at the end.
        start->setLocalPosition({0, 10, 50});
        start->setLocalScale({0.5f, 0.5f, 0.5f});
        mover->_startTransform = start;
        mover->_characterDistanceStart = c.start;
        mover->_characterDistanceEnd = c.end;
        mover->_continueAfterEnd = c.continueAfterEnd;
        object->SetActive(true);
        runner->setPosition({0, 0, 0});
        mover->DoInit(nullptr);
        EXPECT_FLOAT_EQ(mover->modelRoot()->position().y, 10.0f) << "at the start at init";
        // The share is the distance covered within the window over its length. At z 35 the runner
        // is 15 away, so (20 - 15) / 10 is 0.5 and y is 5; at 45 it is 5 away, giving 1.5 and,
        // when continuing, y -5.
        runner->setPosition({0, 0, c.runnerZ});
        mover->DoUpdate(Step, true);
        EXPECT_NEAR(mover->modelRoot()->position().y, c.expectedY, 1e-4f);
        // Turns the expected height back into the share covered, because the scale has to follow
        // the same blend: a share of 1.5 takes it from 0.5 past 1 to 1.25.
        const float moved = (10.0f - c.expectedY) / 10.0f;
        EXPECT_NEAR(mover->modelRoot()->localScale().x, 0.5f + 0.5f * moved, 1e-4f);
        // With the runner back at 0 a mover that still followed it would return to its start, so
        // an unchanged height shows that the death state holds it.
        runner->setPosition({0, 0, 0});
        mover->DoUpdate(Step, false);
        EXPECT_NEAR(mover->modelRoot()->position().y, c.expectedY, 1e-4f) << "frozen in the death state";
    }
}

TEST_F(MovingObstacleTest, ADroppingObstacleLogsWhatIsMissingAndShakesOnceWhenItLands) {
    SceneObject* object = nullptr;
    auto* bare = Make<DroppingObstacle>({0, 0, 0}, object);
    // Activation is what reports the missing parts. The name in the messages is the one Make gives
    // the object.
    object->SetActive(true);
    (void)bare;
    for (const char* text :
         {"No collider set for Obstacle", "No effect for character approaching was set for Obstacle",
          "No effect for obstacle dropped was set for Obstacle", "No effect for obstacle landing was set for Obstacle"})
        EXPECT_TRUE(Logged(text)) << text;

    auto* drop = Make<DroppingObstacle>({0, 0, 30}, object);
    // The model hangs 8 above the object while the collider stays at the object's own height, so
    // the drop has to end at a local y of 0.
    drop->_modelRoot->setLocalPosition({0, 8, 0});
    SceneObject* landing = SceneObject::Create("Collider", object->transform());
    drop->_colliderObject = landing;
    drop->_approachingEffect = SceneObject::Create("Approaching", object->transform());
    drop->_droppedEffect = SceneObject::Create("Dropped", object->transform());
    drop->_landingEffect = SceneObject::Create("Landing", object->transform());
    drop->_dropTime = 0.5f;
    object->SetActive(true);
    drop->DoInit(nullptr);
    auto* other = SceneObject::Create("Runner collider")->AddComponent<Engine::BoxCollider>();

    drop->OnApproachTriggerEnter(*other);
    EXPECT_TRUE(drop->_approachingEffect->activeSelf());
    drop->OnDropTriggerEnter(*other);
    EXPECT_FALSE(drop->_approachingEffect->activeSelf());
    EXPECT_TRUE(drop->_droppedEffect->activeSelf());
    // A quarter of a second is half the drop time, so the model is still in the air. The steps
    // pass false to show that a drop under way goes on in the death state.
    for (int i = 0; i < 15; ++i)
        drop->DoUpdate(Step, false);
    EXPECT_TRUE(drop->isModelDropping());
    EXPECT_GT(drop->_modelRoot->localPosition().y, 0.0f);
    // This brings the total to 45 steps, 0.75 s, well past the drop time of 0.5 s. The steps after
    // the landing must not shake the camera again, so the count stays at one.
    for (int i = 0; i < 30; ++i)
        drop->DoUpdate(Step, true);
    EXPECT_FALSE(drop->isModelDropping());
    EXPECT_FLOAT_EQ(drop->_modelRoot->localPosition().y, 0.0f) << "landed where the collider stands";
    EXPECT_TRUE(drop->_landingEffect->activeSelf());
    EXPECT_FALSE(drop->_droppedEffect->activeSelf());
    EXPECT_EQ(context.shakes, 1);

    // A second approach after the landing shows its effect again but starts no drop and no further
    // shake; those need the drop trigger.
    drop->OnApproachTriggerEnter(*other);
    for (int i = 0; i < 5; ++i)
        drop->DoUpdate(Step, true);
    EXPECT_TRUE(drop->_approachingEffect->activeSelf()) << "only the approaching effect again";
    EXPECT_FALSE(drop->isModelDropping());
    EXPECT_EQ(context.shakes, 1);
}

TEST_F(MovingObstacleTest, APingPongObstacleStartsAfterItsDelayOfGameTimeAndTurnsAtTheEnds) {
    SceneObject* object = nullptr;
    auto* swing = Make<PingPongObstacle>({0, 0, 10}, object);
    swing->_delay = 2.0f;
    swing->_moveOffset = {4, 0, 0};
    object->SetActive(true);
    swing->DoInit(nullptr);
    swing->OnChunkEntered();
    context.paused = true;
    // Eight frames are a full second of runtime. If the pause counted towards the delay, the swing
    // would already be running after the next 15 frames.
    runtime->RunFrames(8); // a pause holds the wait
    context.paused = false;
    runtime->RunFrames(15); // 1.875 s of game time
    EXPECT_FALSE(swing->isRunning());
    // The sixteenth frame brings the game time to exactly 2 s, which is enough: the wait ends on
    // reaching the delay, not on exceeding it.
    runtime->RunFrames(1);
    EXPECT_TRUE(swing->isRunning()) << "2 s of game time after the chunk was entered";

    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f};
    // The direction turns in the same step that reaches an end: the fourth step arrives at 1 and
    // already reports -1, the eighth arrives at 0 and reports 1.
    const int directions[] = {1, 1, 1, -1, -1, -1, -1, 1, 1};
    for (int i = 0; i < 9; ++i) {
        swing->DoUpdate(0.25f, true);
        EXPECT_FLOAT_EQ(swing->t(), expected[i]) << i;
        EXPECT_EQ(swing->direction(), directions[i]) << i;
        // The swing moves the object itself and not just its model: x is the offset of 4 times t,
        // so t 0.25 puts it at 1.
        EXPECT_FLOAT_EQ(object->transform()->position().x, 4.0f * expected[i]) << i;
    }
}

} // namespace
