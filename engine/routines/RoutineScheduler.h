#pragma once
// Runs routines and delayed calls for the whole engine.
//
// StartRoutine steps the routine at once up to its first wait (a routine
// that never waits has ended when StartRoutine returns). Then, each frame:
// - ResumeRoutines (routine phase): routines waiting for the next frame,
//   for a routine that has ended, or on a custom wait resume in start order;
//   a routine started during the pass first resumes next frame.
// - FireDelayedCalls (routine phase, after the routines): calls whose scaled
//   time has come, in (due time, scheduling) order; calls scheduled during
//   the pass wait for the next pass.
// - ResumeEndOfFrame (end-of-frame phase): routines that yielded EndOfFrame
//   before the pass began, in start order.
// Outside a pass, finished routines' slots are reused by the next start,
// so starts and ends in steady state allocate nothing.
// A nested enumerator is stepped inline: its end costs no frame, and the
// routine that yielded it goes on in the same step. Waiting for a routine
// that has already ended costs nothing either; waiting for one that ends
// later resumes in the first routine phase after it ended.
//
// Owners are opaque keys (a behaviour passes itself); StopAllRoutines(owner)
// and CancelInvokes(owner) stop what that owner started.
//
// Fails: an exception thrown by a routine or a delayed call is logged to the
// Console as an exception and ends that routine (a repeating call is
// cancelled); it never leaves the scheduler. A routine that yields itself or
// an enumerator already on its stack is ended with a logged error. A second
// scheduler while one is active throws InvalidOperationError.

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class IEnumerator;
class Routine;

class RoutineScheduler {
public:
    using InvokeId = std::uint64_t;

    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    static RoutineScheduler* active();

    // Null enumerators throw ArgumentNullError("routine"); a unique_ptr
    // converts to the shared_ptr form.
    RoutineHandle StartRoutine(Routine routine, const void* owner = nullptr);
    RoutineHandle StartRoutine(std::shared_ptr<IEnumerator> routine, const void* owner = nullptr);

    // Stopping an ended or empty handle does nothing. A routine may stop
    // itself; it ends when its current step returns.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines(const void* owner);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t runningCount() const;
    // Gives every routine's stack of nested enumerators room for depth
    // (at most the nesting a routine may reach), now and for the slots made
    // later, so a routine that nests deeper than any before still steps
    // without allocating.
    void ReserveNesting(std::size_t depth);

    // Calls fn once after the given seconds of scaled time (negative counts
    // as 0). A null fn throws ArgumentNullError("fn").
    InvokeId Invoke(std::function<void()> fn, float seconds, const void* owner = nullptr);
    // Calls fn after delay, then every rate seconds (rate <= 0 throws
    // ArgumentOutOfRangeError("rate")). One call per pass at most.
    InvokeId InvokeRepeating(std::function<void()> fn, float delay, float rate, const void* owner = nullptr);
    void CancelInvoke(InvokeId id);
    void CancelInvokes(const void* owner);
    bool IsInvoking(const void* owner) const;

    void ResumeRoutines();
    void FireDelayedCalls();
    void ResumeEndOfFrame();

private:
    enum class Wait { NextFrame, EndOfFrame, Routine };
    struct Entry {
        std::uint32_t generation = 1;
        bool running = false;
        bool stepping = false;
        bool stopRequested = false;
        const void* owner = nullptr;
        std::shared_ptr<IEnumerator> root;
        // A routine started by value lives here, so starting one in steady
        // state allocates nothing.
        Routine owned;
        std::vector<IEnumerator*> stack;
        Wait wait = Wait::NextFrame;
        int resumeFrame = 0;
        RoutineHandle awaited;
    };
    struct Call {
        double due;
        double rate; // <= 0: once
        InvokeId id;
        const void* owner;
        std::function<void()> fn;
        bool cancelled;
    };

    RoutineHandle Start(std::shared_ptr<IEnumerator> root, const void* owner, Routine* routine = nullptr);
    void Step(std::uint32_t index);
    void Finish(Entry& entry);
    void Release(Entry& entry);
    void Compact();
    void InsertCall(Call&& call);
    RoutineHandle HandleOf(std::uint32_t index) const;

    std::vector<std::unique_ptr<Entry>> _entries;
    std::vector<std::uint32_t> _order;
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _pendingFree;
    int _passDepth = 0;
    std::size_t _nesting = 4;
    std::size_t _running = 0;

    std::vector<Call> _calls;        // sorted by (due, id)
    std::vector<Call> _callsPending; // added while firing
    bool _firing = false;
    InvokeId _nextInvokeId = 1;
};

} // namespace Engine
