#include "core/timing/ThreadPooling.h"

#include "core/timing/ActionQueue.h"
#include "engine/loop/Console.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace Vellgate::Core::Timing;

namespace {

class ThreadPoolingTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Console::setEcho(false); }
    void TearDown() override { ThreadPooling::Destroy(); }

    // Frames until done or a generous bound.
    void RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            runtime.RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    Engine::Runtime runtime;
};

TEST_F(ThreadPoolingTest, ForVisitsEveryIndexOnceWhateverTheBounds) {
    struct Case {
        int start, end, first, count;
    };
    const Case cases[] = {{0, 10, 0, 10}, {10, 0, 0, 10}, {-5, -1, -5, 4},
                          {3, 3, 3, 0},   {-2, 3, -2, 5}, {0, 1000, 0, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << ".." << c.end);
        std::mutex m;
        std::vector<int> seen(static_cast<std::size_t>(c.count), 0);
        std::atomic<int> outside{0};
        int callbacks = 0;
        auto mainId = std::this_thread::get_id();
        bool callbackOnMain = false;
        ThreadPooling::For(
            c.start, c.end,
            [&](int i, const ThreadPooling::ProgressDelegate&) {
                if (i < c.first || i >= c.first + c.count) {
                    ++outside;
                    return;
                }
                std::lock_guard lock(m);
                ++seen[static_cast<std::size_t>(i - c.first)];
            },
            [&] {
                ++callbacks;
                callbackOnMain = std::this_thread::get_id() == mainId;
            });
        RunUntil([&] { return callbacks > 0; });
        EXPECT_EQ(callbacks, 1);
        EXPECT_TRUE(callbackOnMain);
        EXPECT_EQ(outside.load(), 0);
        for (int v : seen)
            EXPECT_EQ(v, 1);
    }
}

TEST_F(ThreadPoolingTest, ForeachOverEmptyCallsBackAtOnce) {
    int callbacks = 0;
    ThreadPooling::Foreach<int>(
        {}, [](const int&, const ThreadPooling::ProgressDelegate&) {}, [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
}

TEST_F(ThreadPoolingTest, ProgressRunsOnMainAndAFailingTaskRaisesThere) {
    std::vector<int> order;
    bool completed = false;
    ThreadPooling::QueueUserWorkItemWithProgress(
        [](const ThreadPooling::ProgressDelegate& progress) { progress([] {}); }, [&] { completed = true; });
    RunUntil([&] { return completed; });
    EXPECT_TRUE(completed);

    bool failedCompletion = false;
    std::vector<std::string> exceptions;
    auto sub = Engine::Console::messageReceived().Subscribe(
        [&](const std::string& m, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Exception) exceptions.push_back(m);
        });
    ThreadPooling::QueueUserWorkItem([] { throw std::runtime_error("worker failed"); },
                                     [&] { failedCompletion = true; });
    RunUntil([&] { return !exceptions.empty(); });
    EXPECT_FALSE(failedCompletion);
    ASSERT_FALSE(exceptions.empty());
    EXPECT_NE(exceptions[0].find("worker failed"), std::string::npos);
}

TEST(ActionQueueTest, SequentialRunsInOrderAndIgnoresASecondRun) {
    ActionQueue queue;
    std::vector<int> order;
    ActionQueue::Done held;
    queue.AddAction([&](ActionQueue::Done done) {
        order.push_back(1);
        done();
    });
    queue.AddAction(nullptr); // passed over
    queue.AddAction([&](ActionQueue::Done done) {
        order.push_back(2);
        held = std::move(done);
    });
    int callbacks = 0, dropped = 0;
    queue.RunSequentially([&] { ++callbacks; });
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    queue.RunSequentially([&] { ++dropped; });
    queue.AddAction([&](ActionQueue::Done done) {
        order.push_back(3);
        done();
    });
    held();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(dropped, 0);
    EXPECT_FALSE(queue.running());
}

TEST(ActionQueueTest, ParallelCountsOnlyPresentActions) {
    struct Case {
        const char* name;
        int present, absent;
    };
    const Case cases[] = {{"empty", 0, 0}, {"only absent", 0, 2}, {"mixed", 2, 1}, {"all present", 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ActionQueue queue;
        std::vector<ActionQueue::Done> dones;
        for (int i = 0; i < c.present; ++i)
            queue.AddAction([&](ActionQueue::Done d) { dones.push_back(std::move(d)); });
        for (int i = 0; i < c.absent; ++i)
            queue.AddAction(nullptr);
        int callbacks = 0;
        queue.RunParallel([&] { ++callbacks; });
        EXPECT_EQ(queue.Count(), 0u);
        for (std::size_t i = 0; i < dones.size(); ++i) {
            EXPECT_EQ(callbacks, 0);
            dones[i]();
        }
        EXPECT_EQ(callbacks, 1);
        EXPECT_FALSE(queue.running());
    }
}

} // namespace
