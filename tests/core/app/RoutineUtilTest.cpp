/*
 * Checks that routines started through RoutineUtil share one runner that lives through scene
 * loads, can be stopped by handle and can be waited for together. Helper routines record the frame
 * they end in or count their steps, and with 0.25 s a frame those numbers give the expected
 * values. A routine takes its first step inside StartRoutine, before a frame is run, so counts
 * include that step.
 */
#include "AppFixture.h"
#include "core/app/RoutineUtilComponent.h"
#include "core/app/Wait.h"
#include "engine/base/Errors.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

namespace Vellgate::Core::App::Testing {
namespace {

using Engine::Time;

// Writes the frame in which the last wait ended: started in frame 0 with frames = 2, it stores 2.
// endedAt must stay valid until the routine is done.
Engine::Routine CountFrames(int frames, int* endedAt) {
    for (int i = 0; i < frames; ++i)
        co_yield nullptr;
    *endedAt = Time::frameCount();
}

Engine::Routine Forever(int* ticks) {
    for (;;) {
        ++*ticks;
        co_yield nullptr;
    }
}

class Proxy : public Engine::Behaviour {};

using RoutineUtilTest = AppTest;

TEST_F(RoutineUtilTest, OneRunnerKeptAcrossSceneLoads) {
    Play();
    int ticks = 0;
    auto handle = RoutineUtil::StartRoutine(Forever(&ticks));
    int other = -1;
    RoutineUtil::StartRoutine(CountFrames(1, &other));
    auto* runner = RoutineUtil::runner();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->sceneObject()->name(), "RoutineRunner");
    EXPECT_EQ(CountObjects("RoutineRunner"), 1);

    Frames(2);
    ChangeScene("Scenes/Next");
    // Taken after the scene change, so the three further ticks show the same routine still
    // stepping once a frame in the new scene.
    const int before = ticks;
    Frames(3);

    EXPECT_EQ(RoutineUtil::runner(), runner);
    EXPECT_EQ(CountObjects("RoutineRunner"), 1);
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_EQ(ticks, before + 3);
}

TEST_F(RoutineUtilTest, StopRoutineStopsAndIgnoresNothingToStop) {
    RoutineUtil::StopRoutine({}); // no engine, no runner: nothing happens
    Play();
    // A handle that no StartRoutine gave out; stopping it must not throw or need a runner.
    RoutineUtil::StopRoutine(Engine::RoutineHandle(1, 1)); // no runner yet
    int ticks = 0;
    auto handle = RoutineUtil::StartRoutine(Forever(&ticks));
    RoutineUtil::StopRoutine({});
    Frames(1);
    EXPECT_TRUE(handle.IsRunning());
    RoutineUtil::StopRoutine(handle);
    Frames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(ticks, 2); // the start step and frame 1
}

TEST_F(RoutineUtilTest, OutsidePlayModeStartFails) {
    const char* expected = "RoutineUtil.StartRoutine must be in play mode (or objects will leak)";
    int end = 0;
    try {
        RoutineUtil::StartRoutine(CountFrames(1, &end));
        ADD_FAILURE() << "no error";
    } catch (const Engine::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), expected);
    }
    EXPECT_THROW(RoutineUtil::WaitForAll({nullptr}), Engine::InvalidOperationError);
    EXPECT_EQ(RoutineUtil::runner(), nullptr);
}

TEST_F(RoutineUtilTest, WaitForAllWaitsForEachAndSkipsNulls) {
    Play();
    int a = -1;
    int b = -1;
    auto ha = RoutineUtil::StartRoutine(CountFrames(2, &a));
    auto hb = RoutineUtil::StartRoutine(CountFrames(4, &b));
    auto all = RoutineUtil::WaitForAll({nullptr, ha, hb});
    int endedAt = -1;
    // The limit of 6 frames ends the loop if the wait never finishes; endedAt then stays -1 and
    // the check fails.
    for (int f = 1; f <= 6 && endedAt < 0; ++f) {
        Frames(1);
        if (!all.IsRunning()) endedAt = Time::frameCount();
    }
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(endedAt, 4);

    // Nulls and ended routines cost no frame at all.
    auto none = RoutineUtil::WaitForAll({nullptr, Engine::RoutineHandle(), ha});
    EXPECT_FALSE(none.IsRunning());
}

TEST_F(RoutineUtilTest, WaitForAllMixesWaitsAndRunsOnTheProxy) {
    Play();
    auto* object = Engine::SceneObject::Create("Owner");
    auto* proxy = object->AddComponent<Proxy>();
    int end = -1;
    // An unstarted routine begins only when its turn comes, so the lengths add up: 1 s is 4
    // frames, plus 2 gives 6. Routines already running, as in the test above, overlap and cost
    // only the longest, 4.
    auto all = RoutineUtil::WaitForAll({Wait::For(1).Seconds(), CountFrames(2, &end)}, proxy);
    Frames(8);
    EXPECT_FALSE(all.IsRunning());
    EXPECT_EQ(end, 6);                         // the nested routine starts once the 1 s wait has ended (frame 4)
    EXPECT_EQ(RoutineUtil::runner(), nullptr); // the runner was never needed

    auto stopped = RoutineUtil::WaitForAll({Wait::For(10).Seconds()}, proxy);
    proxy->setEnabled(false); // routines of a disabled behaviour stop
    EXPECT_FALSE(stopped.IsRunning());
}

} // namespace
} // namespace Vellgate::Core::App::Testing
