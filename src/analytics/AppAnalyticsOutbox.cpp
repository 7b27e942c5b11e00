#include "analytics/AppAnalyticsOutbox.h"

#include "analytics/IAnalyticsSdkInitializer.h"

namespace Vellgate::Analytics {

void AppAnalyticsOutbox::SendWhenReady(const std::shared_ptr<IAnalyticsSdkInitializer>& sdk, Send send) {
    {
        std::unique_lock lock(_mutex);
        if (!_continuationPending && _waiting.empty() && sdk->initDone()) {
            lock.unlock();
            send();
            return;
        }
        _waiting.push_back(std::move(send));
        if (_continuationPending) return;
        _continuationPending = true;
    }
    // Outside the lock: a finished task runs the continuation here at once.
    // The continuation lives in the SDK's start-up task and the waiting sends
    // hold the SDK, so it holds the outbox weakly: a strong hold would be a
    // cycle that keeps all three alive while the start-up never finishes.
    try {
        (void)sdk->InitAsync().ContinueWith([weak = weak_from_this()](const auto&) {
            if (const std::shared_ptr<AppAnalyticsOutbox> self = weak.lock()) self->Drain();
        });
    } catch (...) {
        std::lock_guard lock(_mutex);
        _waiting.clear();
        _continuationPending = false;
        throw;
    }
}

void AppAnalyticsOutbox::Drain() {
    for (;;) {
        Send send;
        {
            std::lock_guard lock(_mutex);
            if (_waiting.empty()) {
                _continuationPending = false;
                return;
            }
            send = std::move(_waiting.front());
            _waiting.pop_front();
        }
        send();
    }
}

} // namespace Vellgate::Analytics
