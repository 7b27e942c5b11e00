#pragma once
// The result of an asynchronous platform call (SDK start-up, a remote
// configuration fetch): pending until the platform completes it with a
// result, an error or a cancellation, on whatever thread it chooses.
// Copies share one state, so a task can be handed out and compared
// (operator== is identity). ContinueWith runs its callback on the thread
// that completes the task, or at once on the caller's thread when the task
// has already finished; the task it returns finishes when the callback has
// returned (faulted with the callback's error if it threw).
//
// Reading on the main thread is polling: isCompleted() once a frame.
// Fails: result() of a task that did not complete successfully throws
// InvalidOperationError (a faulted task rethrows its error instead);
// completing a finished task twice throws InvalidOperationError.

#include "engine/base/Errors.h"

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

enum class PlatformTaskStatus { Pending, Completed, Canceled, Faulted };

template <class T>
class PlatformTask {
public:
    PlatformTask() : _state(std::make_shared<State>()) {}

    static PlatformTask FromResult(T value) {
        PlatformTask task;
        task.SetResult(std::move(value));
        return task;
    }

    PlatformTaskStatus status() const {
        std::lock_guard lock(_state->mutex);
        return _state->status;
    }
    // Finished in any way: completed, canceled or faulted.
    bool isCompleted() const { return status() != PlatformTaskStatus::Pending; }
    bool isCanceled() const { return status() == PlatformTaskStatus::Canceled; }
    bool isFaulted() const { return status() == PlatformTaskStatus::Faulted; }

    const T& result() const {
        std::lock_guard lock(_state->mutex);
        if (_state->status == PlatformTaskStatus::Faulted) std::rethrow_exception(_state->error);
        if (_state->status != PlatformTaskStatus::Completed)
            throw InvalidOperationError("The task has not completed successfully.");
        return *_state->result;
    }
    std::exception_ptr exception() const {
        std::lock_guard lock(_state->mutex);
        return _state->error;
    }

    void SetResult(T value) {
        Finish([&](State& s) {
            s.result = std::move(value);
            s.status = PlatformTaskStatus::Completed;
        });
    }
    void SetException(std::exception_ptr error) {
        if (!error) throw ArgumentNullError("error");
        Finish([&](State& s) {
            s.error = std::move(error);
            s.status = PlatformTaskStatus::Faulted;
        });
    }
    void SetCanceled() {
        Finish([](State& s) { s.status = PlatformTaskStatus::Canceled; });
    }

    template <class F>
    PlatformTask<std::monostate> ContinueWith(F continuation) const {
        PlatformTask<std::monostate> next;
        // The continuation is handed the finished task rather than holding a
        // copy of it: a copy kept in the task's own state would keep a task
        // that never finishes alive for ever.
        auto run = [next, continuation = std::move(continuation)](const PlatformTask& finished) mutable {
            try {
                continuation(finished);
            } catch (...) {
                next.SetException(std::current_exception());
                return;
            }
            next.SetResult(std::monostate{});
        };
        {
            std::lock_guard lock(_state->mutex);
            if (_state->status == PlatformTaskStatus::Pending) {
                _state->continuations.push_back(std::move(run));
                return next;
            }
        }
        run(*this);
        return next;
    }

    bool operator==(const PlatformTask& other) const { return _state == other._state; }

private:
    struct State {
        mutable std::mutex mutex;
        PlatformTaskStatus status = PlatformTaskStatus::Pending;
        std::optional<T> result;
        std::exception_ptr error;
        std::vector<std::function<void(const PlatformTask&)>> continuations;
    };

    template <class Apply>
    void Finish(Apply apply) {
        std::vector<std::function<void(const PlatformTask&)>> continuations;
        {
            std::lock_guard lock(_state->mutex);
            if (_state->status != PlatformTaskStatus::Pending)
                throw InvalidOperationError("The task has already completed.");
            apply(*_state);
            continuations.swap(_state->continuations);
        }
        // Outside the lock: a continuation may read this task.
        for (auto& c : continuations)
            c(*this);
    }

    std::shared_ptr<State> _state;
};

// A task without a result.
using PlatformAction = PlatformTask<std::monostate>;

} // namespace Engine
