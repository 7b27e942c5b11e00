/*
 * Checks that a job given to the dispatcher on the main thread runs inside Invoke, while one from
 * a worker waits in a queue until runtime.RunFrame() runs on the main thread. Workers are joined
 * before the frame, so the results do not depend on thread timing. The last test drives a routine
 * that is suspended on a future through the same frame loop.
 */
#include "core/timing/MainThreadDispatcher.h"
#include "core/timing/TaskHelper.h"
#include "engine/base/Errors.h"
#include "engine/loop/Console.h"
#include "engine/loop/LogType.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Vellgate::Core::Timing;

namespace {

class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Console::setEcho(false);
        // The handler captures this and appends to exceptions. _sub is declared after that vector,
        // so it is destroyed before it.
        _sub = Engine::Console::messageReceived().Subscribe(
            [this](const std::string& m, const std::string&, Engine::LogType type) {
                if (type == Engine::LogType::Exception) exceptions.push_back(m);
            });
    }
    // Returns after the worker has ended, so its jobs are queued by then and the test may read
    // shared variables without a lock.
    void FromWorker(std::function<void()> f) { std::thread(std::move(f)).join(); }

    Engine::Runtime runtime;
    std::vector<std::string> exceptions;
    Engine::Subscription _sub;
};

TEST_F(DispatcherTest, MainThreadRunsAtOnceWorkerWaitsForTheFrame) {
    MainThreadDispatcher dispatcher;
    bool ranNow = false;
    dispatcher.Invoke([&] { ranNow = true; });
    EXPECT_TRUE(ranNow);

    std::thread::id ranOn;
    FromWorker([&] { dispatcher.Invoke([&] { ranOn = std::this_thread::get_id(); }); });
    // A default id stands for no thread, so the job has not run although the worker is done.
    EXPECT_EQ(ranOn, std::thread::id());
    runtime.RunFrame();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(DispatcherTest, JobsFromEightThreadsRunOnceEachOnTheMainThreadWithinOneFrame) {
    MainThreadDispatcher dispatcher;
    constexpr int Threads = 8, PerThread = 500;
    std::map<int, int> runs; // touched only by jobs, so only on the main thread
    std::atomic<int> offMain{0};
    // -1 lets job 0 pass the check that the previous job was i - 1.
    std::vector<int> lastSeen(Threads, -1);
    std::atomic<int> outOfOrder{0};
    const auto mainId = std::this_thread::get_id();
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < PerThread; ++i)
                dispatcher.Invoke([&, t, i] {
                    if (std::this_thread::get_id() != mainId) ++offMain;
                    if (lastSeen[static_cast<std::size_t>(t)] != i - 1) ++outOfOrder;
                    lastSeen[static_cast<std::size_t>(t)] = i;
                    // t * 500 + i gives each job its own key from 0 to 3999.
                    ++runs[t * PerThread + i];
                });
        });
    for (auto& w : workers)
        w.join();
    EXPECT_TRUE(runs.empty()) << "nothing runs before the frame";
    runtime.RunFrame();
    // All 4000 jobs ran in a single frame; the queue is not spread over several.
    ASSERT_EQ(runs.size(), static_cast<std::size_t>(Threads * PerThread));
    for (const auto& [id, count] : runs)
        ASSERT_EQ(count, 1) << id;
    EXPECT_EQ(offMain.load(), 0);
    EXPECT_EQ(outOfOrder.load(), 0) << "each thread's jobs keep their order";
    runtime.RunFrame();
    EXPECT_EQ(runs.size(), static_cast<std::size_t>(Threads * PerThread));
}

TEST_F(DispatcherTest, FailingJobIsLoggedAndTheRestWaitsOneFrame) {
    MainThreadDispatcher dispatcher;
    std::vector<int> ran;
    FromWorker([&] {
        dispatcher.Invoke([&] { ran.push_back(1); });
        dispatcher.Invoke([&] {
            ran.push_back(2);
            throw std::runtime_error("job failed");
        });
        dispatcher.Invoke([&] { ran.push_back(3); });
    });
    runtime.RunFrame();
    // The throw ends this frame's run after job 2 but does not escape RunFrame. Job 3 stays
    // queued, and the failed job is not tried again.
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("job failed"), std::string::npos);
    runtime.RunFrame();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(DispatcherTest, MisuseAndDispose) {
    MainThreadDispatcher dispatcher;
    EXPECT_THROW(dispatcher.Invoke(nullptr), Engine::ArgumentNullError);
    bool queuedRan = false;
    FromWorker([&] { dispatcher.Invoke([&] { queuedRan = true; }); });
    dispatcher.Dispose();
    // A second Dispose is allowed. Jobs still queued at the first one are dropped, not run.
    dispatcher.Dispose();
    runtime.RunFrame();
    EXPECT_FALSE(queuedRan);
    try {
        dispatcher.Invoke([] {});
        FAIL() << "no error";
    } catch (const Engine::ObjectDisposedError& e) {
        EXPECT_STREQ(e.what(), "Object was disposed");
    }
}

// The pointer is taken by value so that the suspended routine keeps the instruction alive. The two
// references point to the test's locals, which must outlive the routine.
Engine::Routine WaitFor(std::shared_ptr<TaskYieldInstruction<int>> wait, int& resumedAtFrame, int& frame) {
    co_yield *wait;
    resumedAtFrame = frame;
}

TEST_F(DispatcherTest, RoutineWaitsForATask) {
    std::promise<int> promise;
    auto wait = TaskHelper::AsYieldInstruction(promise.get_future().share());
    // frame is the test's own counter, set by hand before each RunFrame, so resumedAt tells in
    // which one the routine went on.
    int frame = 0, resumedAt = -1;
    runtime.routines().StartRoutine(WaitFor(wait, resumedAt, frame));
    frame = 1;
    runtime.RunFrame();
    EXPECT_EQ(resumedAt, -1);
    promise.set_value(7);
    frame = 2;
    runtime.RunFrame();
    EXPECT_EQ(resumedAt, 2);
    EXPECT_EQ(wait->task().get(), 7);
    // A default-constructed future has no shared state and could never complete, so it is refused
    // up front.
    EXPECT_THROW(TaskHelper::AsYieldInstruction(std::shared_future<int>()), Engine::ArgumentNullError);
}

} // namespace
