/*
 * Looks up the advertising identifier on a worker and delivers it to callbacks when Poll is
 * called. The callback overload of GetAdvertisingInfo starts a lookup or joins the one in
 * progress, and the overload without arguments does the actual read. Each lookup stays in a queue
 * until Poll finds it done and has run its callbacks, so results arrive in request order and an
 * unfinished lookup holds back those behind it.
 */
#include "core/util/AdvertisingInfoHelper.h"

#include "core/util/AdvertisingInfo.h"
#include "core/util/IAdvertisingIdClient.h"
#include "engine/loop/Console.h"
#include "engine/platform/IExecutor.h"
#include "engine/platform/TaskPool.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace Vellgate::Core::Util {

namespace {

// Until the game's tagged logging exists this writes its line format
// straight to the engine console.
void LogError(const std::string& message) { Engine::Console::LogError("[AdvertisingInfoHelper] " + message); }

// The mutex guards done and result, which the worker writes. Poll reads result without the lock,
// which works because it has first seen done set under the mutex and the worker writes nothing
// afterwards.
struct Lookup {
    std::mutex mutex;
    bool done = false;
    std::shared_ptr<AdvertisingInfo> result;
    std::vector<AdvertisingInfoHelper::Callback> callbacks; // main thread only
};

struct State {
    std::shared_ptr<IAdvertisingIdClient> client;
    std::shared_ptr<Engine::IExecutor> workers;
    std::shared_ptr<Lookup> task; // the most recent lookup
    std::deque<std::shared_ptr<Lookup>> pending;
};

State& Shared() {
    static State state;
    return state;
}

bool IsDone(Lookup& lookup) {
    std::lock_guard lock(lookup.mutex);
    return lookup.done;
}

} // namespace

void AdvertisingInfoHelper::Configure(std::shared_ptr<IAdvertisingIdClient> client,
                                      std::shared_ptr<Engine::IExecutor> workers) {
    State& state = Shared();
    state.client = std::move(client);
    state.workers = std::move(workers);
}

void AdvertisingInfoHelper::GetAdvertisingInfo(Callback onComplete) {
    State& state = Shared();
    // Two calls made before the worker finishes share one lookup and one read. Once it is done, a
    // further call starts a fresh lookup, even if Poll has not delivered the old one yet.
    if (!state.task || IsDone(*state.task)) {
        if (!state.workers) {
            state.workers = std::make_shared<Engine::TaskPool>(1);
        }
        auto lookup = std::make_shared<Lookup>();
        state.task = lookup;
        state.pending.push_back(lookup);
        state.workers->Post([lookup] {
            // The read happens before the lock is taken, so IsDone does not block the polling
            // thread while the client is working.
            auto result = GetAdvertisingInfo();
            std::lock_guard lock(lookup->mutex);
            lookup->result = std::move(result);
            lookup->done = true;
        });
    }
    if (onComplete) {
        state.task->callbacks.push_back(std::move(onComplete));
    }
}

std::shared_ptr<AdvertisingInfo> AdvertisingInfoHelper::GetAdvertisingInfo() {
    // Read once: Configure may swap the client while a worker runs.
    const std::shared_ptr<IAdvertisingIdClient> client = Shared().client;
    if (!client) {
        return nullptr;
    }
    const int attached = client->AttachCurrentThread();
    if (attached != 0) {
        LogError("AttachCurrentThread returned " + std::to_string(attached));
        return nullptr;
    }
    std::shared_ptr<AdvertisingInfo> info;
    // Whatever the read throws is caught here, so each successful attach is matched by the detach
    // below and the caller gets null.
    try {
        info = std::make_shared<AdvertisingInfo>(client->ReadAdvertisingInfo());
    } catch (...) {
        LogError("Exception: " + Engine::Console::DescribeStack(std::current_exception()));
        info = nullptr;
    }
    client->DetachCurrentThread();
    return info;
}

void AdvertisingInfoHelper::Poll() {
    State& state = Shared();
    while (!state.pending.empty() && IsDone(*state.pending.front())) {
        const std::shared_ptr<Lookup> lookup = state.pending.front();
        if (lookup->result && lookup->result->advertisingId == InvalidId) {
            lookup->result->advertisingId.reset();
        }
        // Taken out first so a callback that starts a new lookup, or throws,
        // cannot make this lookup deliver twice.
        std::vector<Callback> callbacks = std::move(lookup->callbacks);
        lookup->callbacks.clear();
        for (std::size_t i = 0; i < callbacks.size(); ++i) {
            try {
                callbacks[i](lookup->result);
            } catch (...) {
                // Keeps the callbacks behind the one that threw, and the lookup stays at the front
                // of the queue. If the second of three throws, the next Poll calls just the third.
                lookup->callbacks.assign(callbacks.begin() + static_cast<std::ptrdiff_t>(i) + 1, callbacks.end());
                throw;
            }
        }
        state.pending.pop_front();
    }
}

// Counts lookups, not callbacks; a finished lookup still counts until Poll has delivered it.
int AdvertisingInfoHelper::pendingCount() { return static_cast<int>(Shared().pending.size()); }

void AdvertisingInfoHelper::ResetForTests() { Shared() = State(); }

} // namespace Vellgate::Core::Util
