/*
 * Drives the run's speed schedule with hand-made frames and checks the speed at known times. A
 * two-interval table with a linear curve makes each expected value simple arithmetic, and most
 * tests step one provider through it while danger, overrides, resumed saves, debug switches or a
 * bonus act on it. The schedule's own progress and the speed shown are checked separately, since
 * an override replaces the second and leaves the first running. The last test covers the provider
 * that forwards to whichever run is current. Some switches belong to the type and are reset after
 * a test.
 */
#include "run/level/GameSpeedProvider.h"

#include "BonusEffectSizes.h"
#include "crew/AccelerationIncreaseBonusEffect.h"
#include "engine/base/Errors.h"
#include "persistence/save/ResumeRunSaveData.h"
#include "run/GameMode.h"
#include "run/IRunProvider.h"
#include "run/Run.h"
#include "run/RunData.h"
#include "run/level/CurrentRunGameSpeedProvider.h"
#include "run/level/GameData.h"
#include "run/level/GameSpeedSettings.h"
#include "run/level/GameTime.h"
#include "run/level/NormalRunGameSpeedProvider.h"
#include "run/level/TutorialLevel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace Vellgate::Run;
using namespace Vellgate::Run::Level;
using Vellgate::Persistence::Save::GameSpeedCollection;
using Vellgate::Persistence::Save::ResumeRunSaveData;

// The least a run needs as its mode: no collaborators, no screen, and fixed answers.
class StubMode : public GameMode {
public:
    StubMode() : GameMode(nullptr, nullptr, nullptr, nullptr) {}
    Vellgate::UI::Run::IngameScreenBase* ingameScreen() const override { return nullptr; }
    bool canRevive() const override { return true; }
    std::string analyticsAppendString() const override { return ""; }
    GameModeAreas area() const override { return GameModeAreas::NormalRun; }
};

// Hands the speed provider a real Run with most collaborators null, so tests may only reach into
// the level, the mode, the game time and the run data made here. The level is kept as well,
// because the danger test needs its runner.
class Runs : public IRunProvider {
public:
    Vellgate::Run::Run* GetCurrentRun() const override { return run.get(); }
    // A run on a plain level, or on the tutorial's.
    void Prepare(bool tutorial = false) {
        level = tutorial ? std::make_shared<TutorialLevel>() : std::make_shared<Vellgate::Run::Level::Level>();
        run = std::make_shared<Vellgate::Run::Run>(
            level, std::make_shared<StubMode>(), nullptr, nullptr, nullptr, nullptr, std::make_shared<GameTime>(1.0f),
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, [](IRun&, const ResumeRunSaveData*) {
                return std::make_shared<RunData>(nullptr, nullptr, std::make_shared<GameData>(), nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr);
            });
    }
    std::shared_ptr<Vellgate::Run::Level::Level> level;
    std::shared_ptr<Vellgate::Run::Run> run;
};

// Initial 10; (start 10, change 5, max 15) and (start 12, change 5, max 20);
// a linear curve, so eased speeds are easy to state.
GameSpeedSettings TwoSteps() {
    GameSpeedSettings s;
    s._initialGameSpeed = 10.0f;
    s._speedChangeCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // With the linear curve a change is proportional to its time: half way through the first one's
    // 5 s the speed is 10 + 0.5 x 5 = 12.5.
    s._gameSpeedIntervals = {GameSpeedInterval(10.0f, 5.0f, 15.0f), GameSpeedInterval(12.0f, 5.0f, 20.0f)};
    return s;
}

class GameSpeedTest : public ::testing::Test {
protected:
    GameSpeedTest() {
        runs->Prepare();
        provider.InitializeSpeed(nullptr);
    }
    // The debug start speed is a switch of the type, not of one provider, and would otherwise
    // reach the next test.
    ~GameSpeedTest() override { GameSpeedProvider::ResetTypeForTests(); }

    // Advances in steps of 0.25 s (exact in binary) up to total seconds.
    void RunTo(GameSpeedProvider& p, float& now, float until) {
        // The caller's clock moves along with the provider. A target that is not a multiple of
        // 0.25 would be overshot by part of a step.
        while (now < until) {
            p.DoUpdate(0.25f);
            now += 0.25f;
        }
    }

    // The provider is given the address of the settings and the run source, so both are declared
    // ahead of it.
    GameSpeedSettings settings = TwoSteps();
    std::shared_ptr<Runs> runs = std::make_shared<Runs>();
    GameSpeedProvider provider{&settings, runs};
    float now = 0.0f;
};

TEST_F(GameSpeedTest, IntervalsFollowOneAnotherSoALaterStartNeverCutsAChangeShort) {
    struct Row {
        float time, speed;
    };
    // The second interval's start (12 s) passes while the first change runs;
    // the speed only heads for 20 once 15 is reached.
    const std::vector<Row> rows = {{5, 10}, {10, 10}, {12.5f, 12.5f}, {15, 15}, {17.5f, 17.5f}, {20, 20}, {30, 20}};
    for (const Row& row : rows) {
        RunTo(provider, now, row.time);
        EXPECT_FLOAT_EQ(provider.gameSpeed(), row.speed) << "at " << row.time << " s";
        EXPECT_FLOAT_EQ(provider.runningSpeed(), row.speed) << "at " << row.time << " s";
    }
    // After the last interval the index stays on it instead of running past the end of the list.
    EXPECT_EQ(provider.nextSpeedIntervalIndex(), 1);
    EXPECT_FLOAT_EQ(provider.minSpeed(), 10.0f);
    EXPECT_FLOAT_EQ(provider.maxSpeed(), 20.0f);
    // The normalized speed is not limited to 1; at top speed it is 2.
    EXPECT_FLOAT_EQ(provider.normalizedSpeed(), 2.0f);
}

TEST_F(GameSpeedTest, DangerTakesThreeOffButNeverGoesBelowTheInitialSpeedAndDoesNotSlowTheSchedule) {
    Vellgate::Run::Character::Character& runner = runs->level->runner();
    // Any recover time above zero would do as the danger state here. Only the speed provider is
    // updated, so nothing counts it down and it still holds at 17.5 s.
    runner.setDangerRecoverTime(1.0f);
    RunTo(provider, now, 1.0f);
    EXPECT_FLOAT_EQ(provider.gameSpeed(), 10.0f); // 10 - 3 is held at the initial speed
    RunTo(provider, now, 17.5f);
    // The schedule stands at 17.5 by now, and 17.5 - 3 is 14.5.
    EXPECT_FLOAT_EQ(provider.gameSpeed(), 14.5f);
    runner.setDangerRecoverTime(0.0f);
    RunTo(provider, now, 20.0f);
    // Full schedule speed at 20 s shows that the slower stretch cost no progress.
    EXPECT_FLOAT_EQ(provider.gameSpeed(), 20.0f);
}

TEST_F(GameSpeedTest, OverridesTransitionInHoldAndEndBackOnTheSchedule) {
    std::vector<float> speeds, running;
    auto a = provider.onGameSpeedChanged().Subscribe([&](float v) { speeds.push_back(v); });
    auto b = provider.onRunningSpeedChanged().Subscribe([&](float v) { running.push_back(v); });

    // A 0-length transition applies in the same update; the running speed stays.
    provider.OverrideGameSpeed(30.0f, 0.0f);
    // The speed from before is available at once, while the override itself waits for the next
    // update.
    EXPECT_FLOAT_EQ(provider.preOverrideGameSpeed(), 10.0f);
    RunTo(provider, now, 0.25f);
    EXPECT_FLOAT_EQ(provider.gameSpeed(), 30.0f);
    EXPECT_FLOAT_EQ(provider.runningSpeed(), 10.0f);
    EXPECT_EQ(speeds, std::vector<float>{30.0f});
    EXPECT_TRUE(running.empty());

    // Held: later updates leave the speed to the override and raise nothing.
    RunTo(provider, now, 1.0f);
    // Still the single event from the first update, after three more updates.
    EXPECT_EQ(speeds.size(), 1u);

    // Ending eases back to the schedule's speed of that moment over 1 s.
    provider.EndOverride(1.0f);
    // Half of the 1 s transition from 30 back to 10 gives 20. The schedule has not reached its
    // first change, so its speed is 10 throughout.
    RunTo(provider, now, 1.5f);
    EXPECT_FLOAT_EQ(provider.gameSpeed(), 20.0f);
    RunTo(provider, now, 2.0f);
    EXPECT_FLOAT_EQ(provider.gameSpeed(), 10.0f);
    EXPECT_FALSE(provider.adjustingSpeedForOverride());
    RunTo(provider, now, 2.25f);
    // With the override over, updates raise the running speed event again, which they did not do
    // while it was held.
    EXPECT_FALSE(running.empty());
}

TEST_F(GameSpeedTest, AContinuousOverrideRaisesNothingUntilEndOverride) {
    int events = 0;
    auto a = provider.onGameSpeedChanged().Subscribe([&](float) { ++events; });
    auto b = provider.onRunningSpeedChanged().Subscribe([&](float) { ++events; });
    provider.OverrideGameSpeedContinuously(25.0f);
    // Unlike OverrideGameSpeed, this takes effect without an update.
    EXPECT_FLOAT_EQ(provider.gameSpeed(), 25.0f);
    RunTo(provider, now, 12.5f);
    EXPECT_EQ(events, 0);
    EXPECT_FLOAT_EQ(provider.gameSpeed(), 25.0f);
    // The schedule goes on underneath: at 12.5 s it is half way through the first change.
    EXPECT_FLOAT_EQ(provider.preOverrideGameSpeed(), 12.5f);

    provider.EndOverride(0.0f);
    RunTo(provider, now, 12.75f);
    EXPECT_EQ(events, 1); // the transition's update, not the running speed
    // A transition of no length lands directly on the schedule's current speed, 12.75 at 12.75 s.
    EXPECT_FLOAT_EQ(provider.gameSpeed(), 12.75f);
    RunTo(provider, now, 13.0f);
    // The first ordinary update after the override raises both events, one for each speed.
    EXPECT_EQ(events, 3);
}

TEST_F(GameSpeedTest, ResumeClampsTheIndexAndDropsTheOverrideSpeed) {
    RunTo(provider, now, 12.5f);
    provider.OverrideGameSpeedContinuously(40.0f);
    const GameSpeedCollection saved = provider.GetCurrentSpeedSettings();
    // The saved speed is the schedule's 12.5, not the override's 40, so a resumed run does not
    // start at a speed nothing would end. The change began at 10 s, hence 2.5 s of change time,
    // and the index stays 0 until it is finished.
    EXPECT_FLOAT_EQ(saved.gameSpeed, 12.5f);
    EXPECT_EQ(saved.nextSpeedIntervalIndex, 0);
    EXPECT_FLOAT_EQ(saved.totalIntervalProgress, 12.5f);
    EXPECT_FLOAT_EQ(saved.currentSpeedChangeTime, 2.5f);

    struct Row {
        int index;
        float speed;
        int expectedIndex;
        float expectedSpeed;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Out-of-range indexes are clamped; a speed outside [min, max] (or not
    // finite) is not resumable and the run starts afresh.
    const std::vector<Row> rows = {{7, 18.0f, 1, 18.0f}, {-3, 11.0f, 0, 11.0f}, {1, 25.0f, 0, 10.0f},
                                   {1, 9.0f, 0, 10.0f},  {1, nan, 0, 10.0f},    {1, inf, 0, 10.0f}};
    for (const Row& row : rows) {
        GameSpeedCollection c;
        c.nextSpeedIntervalIndex = row.index;
        c.currentSpeedChangeTime = 1.0f;
        c.totalIntervalProgress = 30.0f;
        c.gameSpeed = row.speed;
        ResumeRunSaveData record(std::nullopt, c, std::nullopt, std::nullopt, std::nullopt,
                                 std::string("NormalRunMode"));
        // A new provider for each row, so nothing of an earlier resume is carried into the next.
        GameSpeedProvider resumed(&settings, runs);
        resumed.InitializeSpeed(&record);
        EXPECT_EQ(resumed.nextSpeedIntervalIndex(), row.expectedIndex) << row.index << " " << row.speed;
        EXPECT_FLOAT_EQ(resumed.gameSpeed(), row.expectedSpeed) << row.index << " " << row.speed;
        EXPECT_FLOAT_EQ(resumed.runningSpeed(), row.expectedSpeed);
        // A record counts as resumable just when its speed was kept. This holds for the NaN row
        // too, since a comparison with NaN is false.
        EXPECT_EQ(resumed.IsResumable(c), row.expectedSpeed == row.speed);
    }
}

TEST_F(GameSpeedTest, InitializeSpeedLeavesAnOverrideInForce) {
    provider.OverrideGameSpeedContinuously(25.0f);
    // Initializing resets the speed to 10 but not the override flag, so the updates that follow
    // still raise no event.
    provider.InitializeSpeed(nullptr);
    EXPECT_TRUE(provider.gameSpeedOverridden());
    EXPECT_FLOAT_EQ(provider.gameSpeed(), 10.0f);
    int events = 0;
    auto a = provider.onGameSpeedChanged().Subscribe([&](float) { ++events; });
    RunTo(provider, now, 1.0f);
    EXPECT_EQ(events, 0);
}

TEST_F(GameSpeedTest, EstimatesStepAtEachStartAndIgnoreChangeTimes) {
    // An estimate jumps to an interval's maximum as soon as it starts: 20 from 12 s on, where the
    // real speed arrives there only at 20 s.
    const std::vector<std::pair<float, float>> rows = {{0, 10}, {9.9f, 10}, {10, 15}, {11, 15}, {12, 20}, {500, 20}};
    for (auto [time, speed] : rows)
        EXPECT_FLOAT_EQ(provider.EstimatedRunSpeedForTime(time), speed) << time;
}

TEST(GameSpeedProviderTest, SettingsWithoutIntervalsKeepTheInitialSpeed) {
    GameSpeedSettings flat;
    flat._initialGameSpeed = 8.0f;
    // A missing run source is accepted; missing settings throw, as the last check shows.
    GameSpeedProvider p(&flat, nullptr);
    p.InitializeSpeed(nullptr);
    // One hundred updates make 50 s, long enough for a schedule to have moved if there were one.
    for (int i = 0; i < 100; ++i)
        p.DoUpdate(0.5f);
    EXPECT_FLOAT_EQ(p.gameSpeed(), 8.0f);
    EXPECT_FLOAT_EQ(p.maxSpeed(), 8.0f);
    EXPECT_EQ(p.nextSpeedInterval(), nullptr);
    // With no interval to step to, both debug steps leave the speed as it is.
    p.DebugIncreaseSpeed();
    p.DebugDecreaseSpeed();
    EXPECT_FLOAT_EQ(p.GetCurrentSpeedSettings().gameSpeed, 8.0f);
    EXPECT_THROW(GameSpeedProvider(nullptr, nullptr), Engine::ArgumentNullError);
}

TEST_F(GameSpeedTest, DebugStartSpeedFreezesTheSpeed) {
    // Has to be set before InitializeSpeed, which is where the start speed is chosen. After 20 s
    // the normal schedule would be at 20.
    GameSpeedProvider::setDebugStartSpeedEnabled(true);
    provider.InitializeSpeed(nullptr);
    RunTo(provider, now, 20.0f);
    EXPECT_FLOAT_EQ(provider.gameSpeed(), 12.5f);
}

TEST_F(GameSpeedTest, DebugStepsMoveThroughTheIntervals) {
    provider.DebugIncreaseSpeed();
    // An update of zero seconds applies the step without adding progress, so the speed read is the
    // step's own.
    provider.DoUpdate(0.0f);
    EXPECT_FLOAT_EQ(provider.gameSpeed(), 15.0f);
    EXPECT_EQ(provider.nextSpeedIntervalIndex(), 1);
    provider.DebugDecreaseSpeed();
    provider.DoUpdate(0.0f);
    EXPECT_FLOAT_EQ(provider.gameSpeed(), 10.0f);
    EXPECT_EQ(provider.nextSpeedIntervalIndex(), 0);
}

TEST_F(GameSpeedTest, NormalRunAccelerationBonusSpeedsUpTheIntervals) {
    Vellgate::TestSupport::BonusEffectSizes bonus;
    // A bonus of 0.2 means a factor of 1 + 0.2.
    bonus.Set<Vellgate::Crew::AccelerationIncreaseBonusEffect>(0.2f);
    NormalRunGameSpeedProvider normal(&settings, runs, bonus.service);
    normal.InitializeSpeed(nullptr);
    // Every frame counts 1.2 times as interval progress: the same schedule
    // driven with 1.2 x the frame time runs in step.
    GameSpeedProvider plain(&settings, runs);
    plain.InitializeSpeed(nullptr);
    // 160 frames of 0.125 s are 20 s of play and, at 1.2 times, 24 s of progress. The comparison
    // in each frame stops at the first one where the two providers part.
    for (int i = 0; i < 160; ++i) {
        normal.DoUpdate(0.125f);
        plain.DoUpdate(0.125f * 1.2f);
        ASSERT_FLOAT_EQ(normal.gameSpeed(), plain.gameSpeed()) << "frame " << i;
    }
    // 12.5 s of frames are 15 s of progress: the first change is over, and
    // the second is under way by 20 s.
    EXPECT_FLOAT_EQ(normal.GetCurrentSpeedSettings().totalIntervalProgress,
                    plain.GetCurrentSpeedSettings().totalIntervalProgress);
    EXPECT_EQ(normal.nextSpeedIntervalIndex(), 1);
    EXPECT_GT(normal.gameSpeed(), 15.0f);
}

TEST_F(GameSpeedTest, TheTutorialLevelFreezesTheScheduleButNotAnOverrideTransition) {
    // Replaces the level and run the fixture prepared, so it must come before the new provider is
    // initialized.
    runs->Prepare(true);
    NormalRunGameSpeedProvider normal(&settings, runs, std::make_shared<Vellgate::Crew::BonusEffectService>());
    normal.InitializeSpeed(nullptr);
    RunTo(normal, now, 20.0f);
    // On a plain level the speed would be 20 by this time; here no progress has been counted.
    EXPECT_FLOAT_EQ(normal.gameSpeed(), 10.0f);
    normal.OverrideGameSpeed(30.0f, 1.0f);
    RunTo(normal, now, 20.5f);
    // Half of the 1 s transition from 10 to 30. Override time passes even though the schedule
    // stands still.
    EXPECT_FLOAT_EQ(normal.gameSpeed(), 20.0f);
    RunTo(normal, now, 21.0f);
    EXPECT_FLOAT_EQ(normal.gameSpeed(), 30.0f);
    EXPECT_EQ(normal.GetCurrentSpeedSettings().totalIntervalProgress, 0.0f);
}

TEST(CurrentRunGameSpeedProviderTest, ForwardsToThePreparedRunAndDetachesFromAGivenUpOne) {
    GameSpeedSettings settings = TwoSteps();
    // Two providers without a run source, told apart later by which of them reaches the listener.
    GameSpeedProvider first(&settings, nullptr), second(&settings, nullptr);
    first.InitializeSpeed(nullptr);
    second.InitializeSpeed(nullptr);
    CurrentRunGameSpeedProvider current;
    std::vector<float> seen;
    // Subscribing works before there is a run, and the same subscription lasts through the change
    // from the first run to the second.
    auto s = current.onGameSpeedChanged().Subscribe([&](float v) { seen.push_back(v); });

    // Reading a speed needs a prepared run and throws without one.
    EXPECT_THROW((void)current.gameSpeed(), Engine::InvalidOperationError);
    CurrentRunGameSpeedProvider::OnPreparingRun(first);
    first.DoUpdate(0.25f);
    // An update raises the event even when the speed has not changed: it is still 10.
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(current.gameSpeed(), 10.0f);

    // The first run is given up without a game over: preparing the next one
    // must not leave the first forwarded, nor forward the second twice.
    CurrentRunGameSpeedProvider::OnPreparingRun(second);
    first.DoUpdate(0.25f);
    second.DoUpdate(0.25f);
    // Two updates but one new event, so only the second provider is forwarded, and once.
    EXPECT_EQ(seen.size(), 2u);
    current.OverrideGameSpeedContinuously(33.0f);
    // Calls are passed on as well as events: the override lands on the second provider.
    EXPECT_FLOAT_EQ(second.gameSpeed(), 33.0f);

    CurrentRunGameSpeedProvider::OnDestroyingRun();
    second.DoUpdate(0.25f);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(CurrentRunGameSpeedProvider::source(), nullptr);
    // The source is static and this test has no fixture to clean up after it.
    CurrentRunGameSpeedProvider::ResetTypeForTests();
}

} // namespace
