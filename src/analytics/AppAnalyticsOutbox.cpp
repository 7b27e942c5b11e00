/*
 * Sends analytics at once or lines them up behind the SDK's start-up task, with one mutex guarding
 * the line and the pending flag. Sends run with the mutex released, so a send may itself call
 * SendWhenReady.
 */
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
        // Set before unlocking so that a concurrent caller only queues and does not add a second
        // continuation.
        _continuationPending = true;
    }
    // Outside the lock: a finished task runs the continuation here at once.
    try {
        (void)sdk->InitAsync().ContinueWith([self = shared_from_this()](const auto&) { self->Drain(); });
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
                // Cleared under the lock that saw the line empty, so no send can slip in between
                // and be stranded.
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
