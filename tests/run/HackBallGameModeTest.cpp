// The hack-ball mode over a scripted in-run screen: the score table, the
// slow motion of a throw (also with a second trigger during the slow-down
// and the speed-up), the balls' hands and punches, a trigger without a
// ball, the end of a run during a throw, a runner without hand anchors,
// an offset no row covers, and the camera shake's curve.

#include "run/HackBallGameMode.h"

#include "analytics/IHackBallChallengeAnalytics.h"
#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "core/pools/PoolFactory.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "interactables/HackBallMonitorTarget.h"
#include "interactables/HackBallPickup.h"
#include "interactables/HackBallRunData.h"
#include "interactables/HackBallSceneObject.h"
#include "interactables/ThrowHackBallData.h"
#include "liveops/events/ChallengeEventSaveData.h"
#include "liveops/services/events/CountChallengeEvent.h"
#include "liveops/services/events/CountChallengeEventData.h"
#include "online/IDateTimeProvider.h"
#include "rendering/HackBallCharacterAnimation.h"
#include "run/HackBallGameModePayload.h"
#include "run/HackBallGameOverSequence.h"
#include "run/HackBallScreenShakeParams.h"
#include "run/IGameController.h"
#include "run/IHackBallIngameScreen.h"
#include "run/IRun.h"
#include "run/IRunEvents.h"
#include "run/character/HackBallAnchors.h"
#include "run/character/HackBallCharacter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using Interactables::HackBallMonitorTarget;
using Interactables::HackBallPickup;
using Interactables::HackBallSceneObject;
using Run::HackBallGameMode;
using Side = Rendering::CharacterAnimation::Side;

// A fixed UTC time, so the event sees the same moment on whatever day the tests run.
class HackBallTestClock final : public Online::IDateTimeProvider {
public:
    Engine::DateTime utcNow() const override {
        return Engine::DateTime(2024, 3, 6, 12, 0, 0, Engine::DateTimeKind::Utc);
    }
};

class HackBallTestEvent final : public LiveOps::Events::CountChallengeEvent {
public:
    using CountChallengeEvent::CountChallengeEvent;
    std::string challengeType() const override { return "HackBall"; }
    // Null because the fixture builds the mode itself and passes this event to it.
    std::shared_ptr<Run::ChallengeGameMode> gameMode() override { return nullptr; }
};

// The timing game as a script: the tap comes after tapFrame frames (never
// when negative: the sweeps run out after sweepFrames) at offset.
class ScriptedHackBallScreen final : public Run::IHackBallIngameScreen {
public:
    void Init(LiveOps::Events::ICountChallengeEvent&, HackBallGameMode&) override { ++inits; }
    // The tap is checked before the frame is yielded: with tapFrame 3 the routine waits through
    // frames 0, 1 and 2 and then ends as tapped. A tapFrame at or above sweepFrames is never
    // reached and counts as no tap.
    Engine::Routine StartQuickTimeEvent(const Interactables::ThrowHackBallData&) override {
        ++timingGames;
        // Cleared for each game; otherwise an untapped game after a tapped one would report the
        // old offset instead of the arrow limit.
        tapped = false;
        for (int frame = 0; frame < sweepFrames; ++frame) {
            if (frame == tapFrame) {
                tapped = true;
                break;
            }
            co_yield nullptr;
        }
    }
    // Without a tap the arrow stands at its limit of 200, which the fixture's last row still
    // covers, so a missed tap earns 10 points and not an error.
    float GetArrowAbsoluteXPosition() const override { return tapped ? offset : 200.0f; }
    void PlayFeedbackSequence(const Localization::StringIDKey& text) override { verdicts.push_back(text.key()); }
    void OnHackBallHit(int scoreGained, float shake, const UI::Core::ColorAsset*) override {
        // Hits and shakes grow together, so the same index in both belongs to the same hit.
        hits.push_back(scoreGained);
        shakes.push_back(shake);
    }

    int tapFrame = 3, sweepFrames = 300;
    float offset = 0.0f;
    bool tapped = false;
    int inits = 0, timingGames = 0;
    std::vector<std::string> verdicts;
    std::vector<int> hits;
    std::vector<float> shakes;
};

class HackBallAnalyticsStandIn final : public Vellgate::Analytics::IHackBallChallengeAnalytics {
public:
    Interactables::IHackBallRunData* hackBallRunData() override { return &data; }
    // Assigns a blank record into the same object. The address stays the same, so pointers to the
    // data that were handed out earlier see the new record.
    void CreateRunData() override { data = Interactables::HackBallRunData(); }
    void LogHackBallEndOfRun(const LiveOps::Events::ICountChallengeEvent&, int, bool) override {}
    Interactables::HackBallRunData data;
};

class HackBallRunEvents final : public Run::IRunEvents {
public:
    // The three events that pass a run share one publisher, which nothing here fires. Only
    // runEnded can be raised, through End.
    Engine::EventView<Run::IRun&> creatingRun() override { return _run.view(); }
    Engine::EventView<Run::IRun&> runCreated() override { return _run.view(); }
    Engine::EventView<Run::IRun&> runStarted() override { return _run.view(); }
    Engine::EventView<> runPaused() override { return _plain.view(); }
    Engine::EventView<> runResumed() override { return _plain.view(); }
    Engine::EventView<> runCompleted() override { return _plain.view(); }
    Engine::EventView<Run::IRun&> runEnded() override { return _ended.view(); }
    void End(Run::IRun& run) { _ended.Publish(run); }

private:
    Engine::Event<Run::IRun&> _run, _ended;
    Engine::Event<> _plain;
};

class HackBallEndedRun final : public Run::IRun {
public:
    // Keeps a plain pointer, so the mode has to outlive this run. That holds in EndRunOfMode,
    // where the run lives for one call.
    explicit HackBallEndedRun(Run::GameMode* mode) : _mode(mode) {}
    Run::GameMode* gameMode() const override { return _mode; }
    const std::string& runId() const override { return _id; }
    Run::Level::ILevel* level() const override { return nullptr; }
    Run::IRunData* runData() const override { return nullptr; }
    Economy::IMicroMissions* microMissions() const override { return nullptr; }
    const Persistence::Save::ResumeRunSaveData* resumeRunData() const override { return nullptr; }
    void IncreaseScoreBoost(float) override {}
    void DecreaseScoreBoost(float) override {}
    void EndRun() override {}

private:
    Run::GameMode* _mode;
    std::string _id = "run";
};

class HackBallController final : public Run::IGameController {
public:
    // The events are made together with the controller, so a mode can subscribe as soon as it has
    // one.
    Run::IRunEvents* runEvents() const override { return events.get(); }
    Engine::EventView<> eventsHooked() override { return _hooked.view(); }
    Run::IRun* currentRun() const override { return nullptr; }
    Run::IRun* finishedRun() const override { return nullptr; }
    Run::IRunData* runData() const override { return nullptr; }
    Economy::IMicroMissions* microMissions() const override { return nullptr; }
    bool isInRun() const override { return true; }
    void RebuildRun() override {}
    bool TryStartNewRun(Run::RunIntro, bool) override { return false; }
    void ResumeRunFromSave() override {}
    void RebuildRun(Run::GameMode&) override {}
    void EndRun() override {}
    void StopRun() override {}
    void PauseRun() override {}
    void ResumeRun() override {}
    void Revive() override {}
    void SaveResumeRunData() override {}
    void StartGetawayDrone() override {}
    std::shared_ptr<HackBallRunEvents> events = std::make_shared<HackBallRunEvents>();

private:
    Engine::Event<> _hooked;
};

// The bound is inclusive: a row with absMax 20 takes an offset of 20, while 20.5 goes on to the
// next row.
Run::HackBallScoreData ScoreRow(float absMax, int points, float shake = 1.0f, const char* text = "HackBallGood") {
    Run::HackBallScoreData row;
    row.absMaxPosition = absMax;
    row.scoreGained = points;
    row.shakeAmount = shake;
    row.textToDisplay = Localization::StringIDKey(text);
    return row;
}

class HackBallGameModeTest : public ::testing::Test {
protected:
    static constexpr float Nominal = Engine::Time::DefaultFixedDeltaTime;

    // Order matters here. The templates and pools come before any spawn, the type hooks before the
    // monitor's DoInit, and the event and sequence before the mode that takes them.
    HackBallGameModeTest() {
        // Time scale and step are static, so a test starts from known values whatever ran before
        // it.
        Engine::Time::setTimeScale(1.0f);
        Engine::Time::setFixedDeltaTime(Nominal);
        // The pool registry is static too; it is emptied before this fixture's own pools go in.
        Core::Pools::PoolFactory::ResetForTests();
        auto* ballTemplate = runtime.scenes().CreateTemplate("HackBall");
        ballTemplate->AddComponent<HackBallSceneObject>();
        Core::Pools::PoolData balls;
        balls.template_ = ballTemplate;
        Core::Pools::PoolFactory::CreateTypedPool<HackBallSceneObject>(balls);
        auto* pickupTemplate = runtime.scenes().CreateTemplate("HackBallPickup");
        pickupTemplate->AddComponent<HackBallPickup>();
        Core::Pools::PoolData pickups;
        pickups.template_ = pickupTemplate;
        Core::Pools::PoolFactory::Create<HackBallPickup>(pickups);
        // Looks the record up at each call, in the object that CreateRunData overwrites in place,
        // so pickups write to the current run's record. The lambda captures this, which is why the
        // destructor resets the type.
        HackBallPickup::InitializeType({}, [this] { return &analytics->data; });
        HackBallMonitorTarget::InitializeType([this] { return &analytics->data; });

        // Narrow rows come first because the first row that covers the offset wins. With the 200
        // row in front, an offset of 10 would earn 10 points instead of 100.
        payload._hackBallScoreData = {ScoreRow(20, 100, 3.0f, "HackBallPerfect"),
                                      ScoreRow(80, 50, 2.0f, "HackBallGood"), ScoreRow(200, 10, 1.0f, "HackBallYikes")};
        data->_id = "HackAttackDowntown";
        // The explicit reference return type matters: without it the lambda would return a copy,
        // and changes the event makes would not reach the fixture's save.
        event = std::make_unique<HackBallTestEvent>(
            std::make_shared<HackBallTestClock>(), [] { return nullptr; }, [this]() -> auto& { return save; }, data);
        sequence = std::make_shared<Run::HackBallGameOverSequence>(*event, payload,
                                                                   Run::HackBallGameOverSequence::Parts{}, analytics);
        // The run factory is empty, so this mode can't build runs. The fixture's PrepareRun does
        // the steps the tests need instead.
        mode = std::make_shared<HackBallGameMode>(*event, payload, nullptr, nullptr, sequence, nullptr, nullptr,
                                                  controller, analytics, Run::RunFactory{});
        mode->setHackBallScreen(&screen);

        // The runner: a hand anchor each side and the punching animation.
        auto* runnerObject = Engine::SceneObject::Create("Runner");
        runner = runnerObject->transform();
        auto* left = Engine::SceneObject::Create("LeftHand");
        auto* right = Engine::SceneObject::Create("RightHand");
        left->transform()->SetParent(runner, false);
        right->transform()->SetParent(runner, false);
        // Without these anchors the mode refuses to take a ball, as the bare-runner test shows, so
        // both hands are set before the first PickUp.
        auto* anchors = runnerObject->AddComponent<Run::Character::HackBallAnchors>();
        anchors->leftAnchor = left->transform();
        anchors->rightAnchor = right->transform();
        hackBallCharacter = runnerObject->AddComponent<Run::Character::HackBallCharacter>();
        hackBallCharacter->setHackBallAnchors(anchors);
        animation = runnerObject->AddComponent<Rendering::HackBallCharacterAnimation>();
        // The punches the tests read are recorded by this component, so the mode has to be given
        // the same one.
        mode->setCharacterAnimation(animation);
        monitor = Engine::SceneObject::Create("Monitor")->AddComponent<HackBallMonitorTarget>();
        monitor->ballTarget = monitor->transform();
        // The runner stays at the origin, so a thrown ball has 10 units to cover; the waits for a
        // hit depend on that distance.
        monitor->transform()->setLocalPosition(Engine::Vector3(0.0f, 0.0f, 10.0f));
        monitor->DoInit(nullptr);
        runtime.RunFrame();
        // A run prepared: the events hooked, a new record and the score at 0.
        PrepareRun();
        // Subscribed at the end of the setup, so messages holds only what the test itself causes.
        // Tests that compare the whole list or read its front rely on that.
        logged = Core::Logging::Log::messageLogged().Subscribe(
            [this](Core::Logging::LogLevel, const std::string&, std::string_view message) {
                // The text arrives as a view that may not outlast the call, so it is stored as a
                // string.
                messages.emplace_back(message);
            });
    }
    ~HackBallGameModeTest() override {
        // The mode goes first because it was given the address of screen. That member is declared
        // after mode and would otherwise be destroyed before it.
        mode.reset();
        HackBallPickup::ResetTypeForTests();
        HackBallMonitorTarget::ResetTypeForTests();
        Core::App::RoutineUtil::ResetForTests();
        // A test that stops in the middle of a throw would otherwise leave its slow motion to the
        // next one.
        Engine::Time::setTimeScale(1.0f);
        Engine::Time::setFixedDeltaTime(Nominal);
        Core::Pools::PoolFactory::ResetForTests();
    }

    // What PrepareRun does before the level, with the record the analytics
    // renew as the run is created: the run's own parts are the game's (its
    // level needs the chunk stack).
    void PrepareRun() {
        // Has to come before AddScreenPoints, as the new record wipes the entries of the old one.
        analytics->CreateRunData();
        sequence->ResetScore();
        EndRunOfMode(); // hooks nothing yet; also a fresh start
        // Puts back the entry that the monitor's DoInit made in the old record. -1 means that no
        // throw has been aimed at the monitor yet, which differs from a throw worth 0.
        analytics->data.AddScreenPoints(monitor->id(), -1);
    }
    void EndRunOfMode() {
        // The run lives on the stack and is published by reference, so handlers may use it only
        // during the call.
        HackBallEndedRun run(mode.get());
        controller->events->End(run);
    }

    void PickUp(int count) {
        for (int i = 0; i < count; ++i) {
            HackBallPickup* pickup = HackBallPickup::Spawn(nullptr, Engine::Vector3(0.0f), Engine::QuaternionIdentity);
            // Read before the pickup hands its ball to the mode. The list also keeps balls that
            // are thrown later, so a test can look at them after they are back in the pool.
            held.push_back(pickup->hackBallInstance());
            mode->PickupHackBall(*pickup, runner);
        }
    }
    std::vector<HackBallSceneObject*> held;
    bool Trigger() { return mode->OnHackBallEventTriggered(throwData, *monitor); }
    // Frames until the throw's time is back at 1 (at most limit).
    int StepUntilNormalTime(int limit, bool checkStep = true) {
        // Counts from 0 and stops before the increment: if time is normal after the first frame,
        // the result is 0. Reaching limit means that time never came back.
        int frames = 0;
        for (; frames < limit; ++frames) {
            runtime.RunFrame();
            if (checkStep) {
                EXPECT_NEAR(Engine::Time::fixedDeltaTime(), Nominal * Engine::Time::timeScale(), 1e-6f)
                    << "the physics step follows the time scale, frame " << frames;
            }
            // Both conditions are needed. Right after a trigger the scale can still be 1 while the
            // throw runs, and during the speed-up a new throw is already allowed although the
            // scale is below 1. The exact comparison means the way back has to land on 1, not near
            // it.
            if (!mode->throwRunning() && Engine::Time::timeScale() == 1.0f) break;
        }
        return frames;
    }

    Engine::Runtime runtime;
    // Takes the loop of runtime, so it has to be declared after it.
    Engine::TweenManager tweens{&runtime.loop()};
    Run::HackBallGameModePayload payload;
    std::shared_ptr<LiveOps::Events::CountChallengeEventData> data =
        std::make_shared<LiveOps::Events::CountChallengeEventData>();
    LiveOps::Events::ChallengeEventSaveData<int> save;
    std::unique_ptr<HackBallTestEvent> event;
    std::shared_ptr<HackBallAnalyticsStandIn> analytics = std::make_shared<HackBallAnalyticsStandIn>();
    std::shared_ptr<HackBallController> controller = std::make_shared<HackBallController>();
    std::shared_ptr<Run::HackBallGameOverSequence> sequence;
    std::shared_ptr<HackBallGameMode> mode;
    ScriptedHackBallScreen screen;
    // The scene objects own this and the next three; the fixture only points at them.
    Engine::Transform* runner = nullptr;
    Run::Character::HackBallCharacter* hackBallCharacter = nullptr;
    Rendering::HackBallCharacterAnimation* animation = nullptr;
    HackBallMonitorTarget* monitor = nullptr;
    Interactables::ThrowHackBallData throwData;
    std::vector<std::string> messages;
    Engine::Subscription logged;
};

// Rows (20, 100), (80, 50), (200, 10) under the arrow limit 200: each
// bound belongs to its row; past the last row there is none.
TEST_F(HackBallGameModeTest, TheFirstRowCoveringTheOffsetScoresTheThrow) {
    struct Case {
        float offset;
        int points; // -1: no row
    };
    // Each bound is tried on the value and half a unit above it: 20 earns 100 and 20.5 earns 50,
    // 80 earns 50 and 80.5 earns 10.
    const Case cases[] = {{0.0f, 100}, {20.0f, 100}, {20.5f, 50},  {50.0f, 50},
                          {80.0f, 50}, {80.5f, 10},  {200.0f, 10}, {200.5f, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        const Run::HackBallScoreData* row = mode->GetHackBallScoreData(c.offset);
        if (c.points < 0) {
            EXPECT_EQ(row, nullptr);
        } else {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->scoreGained, c.points);
        }
    }
    // Only the last case finds no row, so its message is the latest one, with the offset written
    // into it.
    EXPECT_EQ(messages.back(), "Incorrect setup of hack ball score data, no abs position found for: 200.5");
}

// Whole throws: the tap's offset (or none: the arrow limit) scores at once,
// the verdict shows, the hit feedback follows the ball's arrival.
TEST_F(HackBallGameModeTest, AThrowScoresItsTapAndAnUntappedArrowEarnsTheLastRow) {
    struct Case {
        int tapFrame;
        float offset;
        int points;
        const char* verdict;
    };
    // In the last case the offset of 0 is not used: no tap comes, the screen reports 200, and the
    // throw earns 10 and not 100.
    const Case cases[] = {{3, 20.0f, 100, "HackBallPerfect"},
                          {3, 50.0f, 50, "HackBallGood"},
                          {3, 200.0f, 10, "HackBallYikes"},
                          {-1, 0.0f, 10, "HackBallYikes"}};
    // The score runs on through the cases, as no new run is prepared between them: 100, 150, 160,
    // 170.
    int total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        screen.tapFrame = c.tapFrame;
        // Keeps the untapped case short: 40 frames of sweep and about 24 to speed up again fit
        // well inside the 200 frames allowed below.
        screen.sweepFrames = 40;
        screen.offset = c.offset;
        screen.verdicts.clear();
        screen.hits.clear();
        PickUp(1);
        ASSERT_TRUE(Trigger());
        StepUntilNormalTime(200);
        total += c.points;
        EXPECT_EQ(mode->score(), total) << "the points count at the tap";
        // The record keeps the latest points for each monitor, not a sum, so the single entry is
        // replaced by every throw.
        EXPECT_EQ(analytics->data.screenPoints(), std::vector<int>{c.points});
        EXPECT_EQ(screen.verdicts, std::vector<std::string>{c.verdict});
        // That flight takes 0.25 s, or 15 frames at 60 a second, so 30 frames are enough for the
        // hit to come in.
        runtime.RunFrames(30); // the ball flies 10 units at 40 a second
        EXPECT_EQ(screen.hits, std::vector<int>{c.points});
        EXPECT_TRUE(monitor->hacked());
        EXPECT_EQ(mode->availableHackBalls(), 0);
    }
}

// The engine's headless step: down to 0.1 over 0.5 s of real time (30
// frames), back over 0.4 s (24 frames) after the tap, the step the nominal
// one times the scale at every frame; a second trigger during the
// slow-down is refused, one during the speed-up throws again.
TEST_F(HackBallGameModeTest, SlowMotionTakesThePhysicsStepWithItAndReturnsToTheNominalStep) {
    enum class Second { None, DuringSlowDown, DuringSpeedUp };
    for (Second second : {Second::None, Second::DuringSlowDown, Second::DuringSpeedUp}) {
        SCOPED_TRACE(static_cast<int>(second));
        // The second ball is for the throw during the speed-up. In the other rounds it is left
        // over and goes when the run ends.
        PickUp(2);
        // Later than the 30 frames of slow-down, so the scale has settled at 0.1 before the tap
        // starts the way back.
        screen.tapFrame = 40;
        screen.sweepFrames = 300;
        ASSERT_TRUE(Trigger());
        for (int frame = 0; frame < 40; ++frame) {
            runtime.RunFrame();
            EXPECT_NEAR(Engine::Time::fixedDeltaTime(), Nominal * Engine::Time::timeScale(), 1e-6f) << frame;
            // Frame 29 is the thirtieth one, which completes 0.5 s at 60 frames a second.
            if (frame == 29) EXPECT_NEAR(Engine::Time::timeScale(), 0.1f, 1e-5f) << "reached in 0.5 s";
            if (frame == 10) EXPECT_LT(Engine::Time::timeScale(), 1.0f);
            if (second == Second::DuringSlowDown && frame == 10) {
                EXPECT_FALSE(Trigger()) << "one throw at a time";
                // The refused trigger must not open a second timing game either. The count is
                // reset after each round, so 1 is this round's own game.
                EXPECT_EQ(screen.timingGames, 1);
            }
        }
        if (second == Second::DuringSpeedUp) {
            // 10 of the 24 frames of the way back, so the scale lies strictly between 0.1 and 1.
            runtime.RunFrames(10);
            EXPECT_GT(Engine::Time::timeScale(), 0.1f);
            EXPECT_LT(Engine::Time::timeScale(), 1.0f);
            screen.tapFrame = 5;
            ASSERT_TRUE(Trigger()) << "the second ball's throw";
        }
        const int back = StepUntilNormalTime(300);
        // 0.4 s at 60 frames a second makes 24. A second throw adds a slow-down and a timing game
        // of its own, so its round has no such count.
        if (second != Second::DuringSpeedUp) EXPECT_NEAR(back, 24, 2) << "0.4 s of real time";
        EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
        EXPECT_FLOAT_EQ(Engine::Time::fixedDeltaTime(), Nominal);
        // Drops the balls left over, so the next round starts with just the two it picks up.
        EndRunOfMode();
        screen.timingGames = 0;
        PrepareRun();
    }
}

TEST_F(HackBallGameModeTest, BallsAlternateHandsAndTheLastPickedUpIsThrownFirst) {
    // The balls go left, right, left. Throwing takes the latest first, so the third leaves from
    // the left hand and the second from the right.
    PickUp(3);
    ASSERT_EQ(mode->availableHackBalls(), 3);
    screen.tapFrame = 1;
    int thrown = 0;
    // Declared after thrown, which its handler captures by reference, so the subscription goes
    // away first.
    Engine::Subscription counting = mode->ballThrown().Subscribe([&] { ++thrown; });
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Trigger());
        StepUntilNormalTime(200, false);
    }
    EXPECT_EQ(animation->punches(), (std::vector<Side>{Side::Left, Side::Right}))
        << "the third ball sat in the left hand, the second in the right";
    EXPECT_EQ(thrown, 2);
    EXPECT_EQ(mode->availableHackBalls(), 1);
    // Counts pickups over the whole run; the two throws don't lower it.
    EXPECT_EQ(analytics->data.hackBallsPickedUp(), 3);
}

TEST_F(HackBallGameModeTest, ATriggerWithoutABallRecordsZeroAndAnUnreachedMonitorKeepsMinusOne) {
    auto* unreached = Engine::SceneObject::Create("Unreached")->AddComponent<HackBallMonitorTarget>();
    // Adds its -1 to the record after the fixture's monitor, which gives the order of the two
    // entries checked below.
    unreached->DoInit(nullptr);
    // Even a refused trigger leaves a mark: the monitor's entry goes from -1 to 0, while no game
    // starts and time stays as it is.
    EXPECT_FALSE(Trigger());
    EXPECT_EQ(screen.timingGames, 0);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(analytics->data.screenPoints(), (std::vector<int>{0, -1}));
    EXPECT_EQ(mode->score(), 0);
}

// The run ends with the game slowed and balls held: they go, time and the
// step are back, and the next run starts with none (no later pop).
TEST_F(HackBallGameModeTest, TheEndOfARunDuringAThrowRestoresTimeAndDropsTheBalls) {
    PickUp(2);
    // Far beyond the 20 frames run below, so the run ends while the timing game is still open.
    screen.tapFrame = 100;
    ASSERT_TRUE(Trigger());
    // 20 of the 30 frames of slow-down, so the scale is on its way and not yet at 0.1.
    runtime.RunFrames(20);
    ASSERT_LT(Engine::Time::timeScale(), 1.0f);
    ASSERT_EQ(held.size(), 2u);
    for (HackBallSceneObject* ball : held)
        ASSERT_TRUE(ball && ball->sceneObject()->activeSelf());
    EndRunOfMode();
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Engine::Time::fixedDeltaTime(), Nominal);
    EXPECT_EQ(mode->availableHackBalls(), 0);
    EXPECT_FALSE(mode->throwRunning());
    for (HackBallSceneObject* ball : held)
        EXPECT_FALSE(ball->sceneObject()->activeSelf()) << "back in the pool";
    PrepareRun();
    runtime.RunFrames(200); // the stopped timing game would have ended here
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    // A throw that lived on would be tapped about 80 frames into the new run at offset 0, adding
    // 100 points and a punch.
    EXPECT_EQ(mode->score(), 0);
    EXPECT_TRUE(animation->punches().empty());
}

TEST_F(HackBallGameModeTest, ARunnerWithoutHandAnchorsLeavesTheBallOnItsPickup) {
    auto* bare = Engine::SceneObject::Create("BareRunner");
    // The character is there but never gets anchors, so the mode stops at the missing hand and not
    // at a missing character.
    bare->AddComponent<Run::Character::HackBallCharacter>();
    HackBallPickup* pickup = HackBallPickup::Spawn(nullptr, Engine::Vector3(0.0f), Engine::QuaternionIdentity);
    mode->PickupHackBall(*pickup, bare->transform());
    EXPECT_EQ(messages, std::vector<std::string>{"Missing hack ball anchor!"});
    // The anchor is checked before anything changes hands: the pickup stays active with its ball,
    // and neither the mode nor the record counts it.
    EXPECT_TRUE(pickup->active());
    EXPECT_TRUE(pickup->hasHackBallInstance());
    EXPECT_EQ(mode->availableHackBalls(), 0);
    EXPECT_EQ(analytics->data.hackBallsPickedUp(), 0);
}

// A table that misses the offset: logged, 0 points, no verdict or hit
// feedback, and the throw still ends with time back at 1.
TEST_F(HackBallGameModeTest, AnOffsetWithoutARowScoresNothingAndStillEndsTheThrow) {
    // Set after the mode was built and still takes effect, because the mode reads the fixture's
    // payload and not a copy of its own. An offset of 50 now lies beyond the only row.
    payload._hackBallScoreData = {ScoreRow(20, 100)};
    PickUp(1);
    screen.tapFrame = 2;
    screen.offset = 50.0f;
    ASSERT_TRUE(Trigger());
    StepUntilNormalTime(200);
    runtime.RunFrames(30);
    EXPECT_EQ(mode->score(), 0);
    // 0 and not -1: the throw took place and earned nothing.
    EXPECT_EQ(analytics->data.screenPoints(), std::vector<int>{0});
    EXPECT_TRUE(screen.verdicts.empty());
    EXPECT_TRUE(screen.hits.empty());
    EXPECT_EQ(mode->availableHackBalls(), 0) << "the ball is still thrown";
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), "Incorrect setup of hack ball score data, no abs position found for: 50");
}

TEST(HackBallScreenShakeTest, TheShakeStartsAfterItsDelayAndFallsOffToItsEnd) {
    Run::HackBallScreenShakeParams shake;
    shake.shakeDelay = 0.1f;
    shake.shakeDuration = 0.5f;
    shake.shakeStrength = 2.0f;
    shake.shakeFalloff = 2.0f;
    struct Case {
        float t, strength;
        bool active;
    };
    // At 0.25 the shake is 0.15 s past its delay, 0.3 of its duration, and (1 - 0.3) squared times
    // 2 gives 0.98. At 0.05 the strength is 0 but the shake already counts as active, so a caller
    // that drops inactive shakes keeps one that is still waiting. The end, 0.1 + 0.5 = 0.6, is no
    // longer active.
    const Case cases[] = {{0.05f, 0.0f, true},  {0.1f, 2.0f, true},  {0.25f, 0.98f, true},
                          {0.599f, 0.0f, true}, {0.6f, 0.0f, false}, {0.7f, 0.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(shake.GetShakeStrength(c.t), c.strength, 1e-4f);
        EXPECT_EQ(shake.IsShakeActive(c.t), c.active);
    }
    // Scales the finished result: 0.98 times 0.5 gives 0.49. The cases above ran with the default
    // multiplier, which leaves the strength unchanged.
    shake.shakeStrengthMultiplier = 0.5f;
    EXPECT_NEAR(shake.GetShakeStrength(0.25f), 0.49f, 1e-4f);
}

} // namespace
} // namespace Vellgate::Tests
