/*
 * Moves whole key/value maps through three stages of one shared state: server, fetched, active. A
 * fetch job copies server to fetched, an activation job copies fetched to active, and allValues
 * reads just active, so a fetch alone changes nothing for readers. The jobs hold the state by
 * shared_ptr rather than the object itself, and one mutex guards the maps and the info together.
 */
#include "engine/platform/RemoteConfig.h"

#include "engine/base/Errors.h"
#include "engine/platform/IClock.h"
#include "engine/platform/IExecutor.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"

#include <fmt/format.h>

namespace Engine {

RemoteConfig::RemoteConfig(PlatformJournal& journal, PlatformScript& script, IExecutor& executor, const IClock& clock)
    : _journal(&journal), _script(&script), _executor(&executor), _clock(&clock) {}

PlatformAction RemoteConfig::FetchAsync(TimeSpan cacheExpiration) {
    _journal->Record("RemoteConfig.FetchAsync", {fmt::format("{}", cacheExpiration.totalSeconds())});
    PlatformAction task;
    _executor->Post([task, state = _state, script = _script, clock = _clock]() mutable {
        // Taken when the job runs, not when FetchAsync is called, so an answer queued in between
        // still counts.
        const PlatformAnswer answer =
            script->Take("RemoteConfig.FetchAsync").value_or(PlatformAnswer::Value("Success"));
        if (answer.kind == PlatformAnswer::Kind::Canceled) {
            task.SetCanceled();
            return;
        }
        if (answer.kind == PlatformAnswer::Kind::Failure) {
            task.SetException(std::make_exception_ptr(IOError(answer.text)));
            return;
        }
        {
            std::lock_guard lock(state->mutex);
            if (answer.text == "Success") {
                state->fetched = state->server;
                state->info.lastFetchStatus = LastFetchStatus::Success;
                state->info.fetchTime = clock->utcNow();
            } else if (answer.text == "Failure" || answer.text == "Throttled") {
                state->info.lastFetchStatus = LastFetchStatus::Failure;
                state->info.lastFetchFailureReason =
                    answer.text == "Throttled" ? FetchFailureReason::Throttled : FetchFailureReason::Error;
            } else if (answer.text == "Pending") {
                state->info.lastFetchStatus = LastFetchStatus::Pending;
            } else {
                task.SetException(std::make_exception_ptr(
                    InvalidDataError("Unknown scripted answer for RemoteConfig.FetchAsync: " + answer.text)));
                return;
            }
        }
        // Completed after the lock is released, so code that reacts to the task can call info() at
        // once. Failed, throttled and pending fetches also end here and leave the fetched map as
        // it was.
        task.SetResult(std::monostate{});
    });
    return task;
}

PlatformTask<bool> RemoteConfig::ActivateAsync() {
    _journal->Record("RemoteConfig.ActivateAsync");
    PlatformTask<bool> task;
    _executor->Post([task, state = _state]() mutable {
        bool changed;
        {
            std::lock_guard lock(state->mutex);
            // Compared before the copy, as whole maps: active {a=1} against fetched {a=1, b=2}
            // gives true, and a second activation without a new fetch gives false.
            changed = state->active != state->fetched;
            state->active = state->fetched;
        }
        task.SetResult(changed);
    });
    return task;
}

RemoteConfigInfo RemoteConfig::info() const {
    std::lock_guard lock(_state->mutex);
    return _state->info;
}

std::vector<std::pair<std::string, std::string>> RemoteConfig::allValues() const {
    std::lock_guard lock(_state->mutex);
    return {_state->active.begin(), _state->active.end()};
}

void RemoteConfig::SetServerValues(std::map<std::string, std::string> values) {
    std::lock_guard lock(_state->mutex);
    _state->server = std::move(values);
}

} // namespace Engine
