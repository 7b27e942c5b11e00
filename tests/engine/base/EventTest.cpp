#include "engine/base/Event.h"

#include "engine/base/Subscription.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Engine::Event;
using Engine::Subscription;

TEST(EventTest, HandlersRunInSubscriptionOrderAndAViewOnlySubscribes) {
    Event<int> event;
    std::vector<std::string> calls;
    Engine::EventView<int> view = event.view();
    Subscription a = view.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    Subscription b = event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    EXPECT_TRUE(event.hasSubscribers());
    event.Publish(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
    a = Subscription();
    b.Unsubscribe();
    EXPECT_FALSE(event.hasSubscribers());
    event.Publish(2);
    EXPECT_EQ(calls.size(), 2u);
}

// A handler that detaches itself or a later handler: neither runs again,
// not even later in the same publish, and the rest of the publish goes on.
TEST(EventTest, UnsubscribingDuringAPublishStopsThoseHandlersAtOnce) {
    Event<> event;
    std::vector<std::string> calls;
    Subscription self, later, last;
    self = event.Subscribe([&] {
        calls.push_back("self");
        self.Unsubscribe();
    });
    Subscription killer = event.Subscribe([&] {
        calls.push_back("killer");
        later.Unsubscribe();
    });
    later = event.Subscribe([&] { calls.push_back("later"); });
    last = event.Subscribe([&] { calls.push_back("last"); });

    event.Publish();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "killer", "last"}));
    calls.clear();
    event.Publish();
    EXPECT_EQ(calls, (std::vector<std::string>{"killer", "last"}));
}

// A subscription made during a publish sees the next publish, not the one
// running (the publish works on the list as it began).
TEST(EventTest, SubscribingDuringAPublishJoinsFromTheNextPublish) {
    Event<> event;
    int added = 0;
    std::vector<Subscription> extra;
    Subscription adder = event.Subscribe([&] { extra.push_back(event.Subscribe([&] { ++added; })); });

    event.Publish();
    EXPECT_EQ(added, 0);
    event.Publish();
    EXPECT_EQ(added, 1); // the first publish's addition; the second's waits
    EXPECT_EQ(extra.size(), 2u);
}

TEST(EventTest, ASubscriptionOutlivingItsEventEndsQuietly) {
    Subscription kept;
    {
        auto event = std::make_unique<Event<int>>();
        kept = event->Subscribe([](int) {});
        EXPECT_TRUE(kept.active());
    }
    EXPECT_FALSE(kept.active());
    kept.Unsubscribe(); // no event to detach from: nothing happens
    Subscription moved = std::move(kept);
    EXPECT_FALSE(moved.active());
}

TEST(EventTest, AThrowingHandlerLeavesPublishAndLaterHandlersMissIt) {
    Event<> event;
    int later = 0;
    Subscription thrower = event.Subscribe([] { throw std::runtime_error("handler"); });
    Subscription counter = event.Subscribe([&] { ++later; });
    EXPECT_THROW(event.Publish(), std::runtime_error);
    EXPECT_EQ(later, 0);
    thrower.Unsubscribe();
    event.Publish();
    EXPECT_EQ(later, 1);
}

// Publishers and subscribers on several threads at once; run under
// ThreadSanitizer in CI. The steady handler sees every publish exactly
// once however the list changes around it.
TEST(EventTest, ThreadsPublishAndSubscribeConcurrently) {
    Event<int> event;
    std::atomic<long> total{0};
    std::atomic<bool> stop{false};
    Subscription steady = event.Subscribe([&](int v) { total.fetch_add(v, std::memory_order_relaxed); });

    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i)
                event.Publish(1);
        });
    }
    for (int t = 0; t < 2; ++t) {
        threads.emplace_back([&] {
            while (!stop.load()) {
                // A publish that began before Unsubscribe may still be in
                // the handler afterwards: what it touches is owned by the
                // handler, never by this loop's stack.
                auto seen = std::make_shared<std::atomic<int>>(0);
                Subscription s = event.Subscribe([seen](int) { seen->fetch_add(1, std::memory_order_relaxed); });
                std::this_thread::yield();
                s.Unsubscribe();
                EXPECT_FALSE(s.active());
            }
        });
    }
    threads[0].join();
    threads[1].join();
    stop = true;
    threads[2].join();
    threads[3].join();

    EXPECT_EQ(total.load(), 4000);
    steady.Unsubscribe();
    EXPECT_FALSE(event.hasSubscribers());
}

} // namespace
