#pragma once
// The app analytics sends that wait for the app platform SDK's start-up,
// kept in call order. Before the start-up has finished a send waits here
// and one continuation of the start-up task sends everything waiting, in
// order, on the thread that finished it (whatever the outcome); a send made
// while that continuation still runs joins the end of the line instead of
// overtaking it. Once nothing waits, sends go out at once on the caller's
// thread. Safe from any thread; held by shared pointer so that a
// continuation outlives a reset of the analytics.

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace Vellgate::Analytics {

class IAnalyticsSdkInitializer;

class AppAnalyticsOutbox : public std::enable_shared_from_this<AppAnalyticsOutbox> {
public:
    using Send = std::function<void()>;

    // Fails: whatever the start-up task's InitAsync throws (nothing waits
    // then).
    void SendWhenReady(const std::shared_ptr<IAnalyticsSdkInitializer>& sdk, Send send);

private:
    void Drain();

    std::mutex _mutex;
    std::deque<Send> _waiting;
    bool _continuationPending = false;
};

} // namespace Vellgate::Analytics
