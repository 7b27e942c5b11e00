/*
 * Exercises two ways of running posted jobs: a pool with its own worker threads, and an executor
 * that runs a job only when told to. Both return a future from Run and refuse Post after Shutdown,
 * but the pool finishes its queue first while the manual executor drops it. An error in a plainly
 * posted job has no future to travel through, so it goes to the pool's handler or comes out of
 * RunOne.
 */
#include "engine/base/Errors.h"
#include "engine/platform/ManualExecutor.h"
#include "engine/platform/TaskPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace {

using Engine::ManualExecutor;
using Engine::TaskPool;

TEST(TaskPool, RunsEveryPostedJobExactlyOnce) {
    constexpr int Jobs = 2000;
    // Declared outside the pool's scope because the workers write to it until the pool is gone.
    // Leaving that scope is the only wait, so the destructor must have finished all 2000 jobs.
    std::vector<std::atomic<int>> runs(Jobs);
    {
        TaskPool pool(4);
        EXPECT_EQ(pool.workerCount(), 4);
        for (int i = 0; i < Jobs; ++i) {
            pool.Post([&runs, i] { runs[static_cast<std::size_t>(i)].fetch_add(1); });
        }
    }
    for (int i = 0; i < Jobs; ++i) {
        ASSERT_EQ(runs[static_cast<std::size_t>(i)].load(), 1) << "job " << i;
    }
}

TEST(TaskPool, ShutdownFinishesQueuedJobsThenRefusesNewOnes) {
    TaskPool pool(2);
    std::atomic<int> done{0};
    for (int i = 0; i < 8; ++i) {
        pool.Post([&done] {
            // Eight jobs of 5 ms on two workers normally leave some still queued when Shutdown is
            // called.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            done.fetch_add(1);
        });
    }
    pool.Shutdown();
    EXPECT_EQ(done.load(), 8);
    EXPECT_THROW(pool.Post([] {}), Engine::ObjectDisposedError);
    pool.Shutdown();
}

TEST(TaskPool, ResultsAndErrorsArriveThroughTheFuture) {
    TaskPool pool(2);
    auto value = pool.Run([] { return 6 * 7; });
    auto failure = pool.Run([]() -> int { throw Engine::IOError("disk gone"); });
    EXPECT_EQ(value.get(), 42);
    EXPECT_THROW(failure.get(), Engine::IOError);
}

TEST(TaskPool, FailingPostedJobGoesToTheHandlerAndTheWorkerCarriesOn) {
    std::atomic<int> errors{0};
    std::atomic<int> after{0};
    {
        // With a single worker, the second job can only run on the thread that has just met the
        // error.
        TaskPool pool(1, [&errors](std::exception_ptr) { errors.fetch_add(1); });
        pool.Post([] { throw std::runtime_error("boom"); });
        pool.Post([&after] { after.fetch_add(1); });
    }
    EXPECT_EQ(errors.load(), 1);
    EXPECT_EQ(after.load(), 1);
}

TEST(TaskPool, MisuseIsRejected) {
    EXPECT_THROW(TaskPool(0), Engine::ArgumentOutOfRangeError);
    TaskPool pool(1);
    // A worker that shut down its own pool would end up waiting for itself, so the call is refused
    // and the error comes back through the future.
    auto selfShutdown = pool.Run([&pool] { pool.Shutdown(); });
    EXPECT_THROW(selfShutdown.get(), Engine::InvalidOperationError);
    EXPECT_THROW(pool.Post(nullptr), Engine::ArgumentNullError);
}

TEST(ManualExecutor, RunsNothingUntilToldThenInPostOrder) {
    ManualExecutor executor;
    std::vector<int> order;
    executor.Post([&] {
        order.push_back(1);
        // Posted while the first job runs, this one lands behind the job already queued, which
        // gives 1, 2, 3. RunPending then counts 2, since it also runs work added by an earlier
        // job.
        executor.Post([&] { order.push_back(3); });
    });
    auto result = executor.Run([&] {
        order.push_back(2);
        return 5;
    });
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(result.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    EXPECT_EQ(executor.pendingCount(), 2u);

    EXPECT_TRUE(executor.RunOne());
    EXPECT_EQ(order, (std::vector<int>{1}));
    EXPECT_EQ(executor.RunPending(), 2u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(result.get(), 5);
    EXPECT_FALSE(executor.RunOne());
}

TEST(ManualExecutor, JobErrorReachesTheTestAndShutdownDropsTheQueue) {
    ManualExecutor executor;
    executor.Post([] { throw Engine::IOError("boom"); });
    EXPECT_THROW(executor.RunOne(), Engine::IOError);

    auto dropped = executor.Run([] { return 1; });
    executor.Shutdown();
    EXPECT_EQ(executor.pendingCount(), 0u);
    // Dropping the job destroys its unfulfilled promise, so a waiting caller gets an error instead
    // of blocking for good.
    EXPECT_THROW(dropped.get(), std::future_error);
    EXPECT_THROW(executor.Post([] {}), Engine::ObjectDisposedError);
}

} // namespace
