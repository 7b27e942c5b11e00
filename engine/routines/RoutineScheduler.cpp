/*
 * Runs routines in start order and delayed calls in due order on behalf of a frame loop. Start
 * puts a routine in a slot and steps it at once; ResumeRoutines and ResumeEndOfFrame later step
 * those whose wait is over. Step keeps nested enumerators on a stack and records the next wait.
 * Ended slots stay in _order until Compact moves them to _free, which is held back while
 * _passDepth shows a pass in progress. Delayed calls are separate: those added while
 * FireDelayedCalls runs collect in _callsPending and are merged afterwards.
 */
#include "engine/routines/RoutineScheduler.h"

#include "engine/base/Errors.h"
#include "engine/loop/Console.h"
#include "engine/loop/Time.h"
#include "engine/routines/IEnumerator.h"
#include "engine/routines/Routine.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

RoutineScheduler* activeScheduler = nullptr;

// A routine nested deeper than this is almost surely yielding into itself
// through a chain; it is ended rather than allowed to grow without bound.
constexpr std::size_t MaxNesting = 256;

// Equal due times fall back to the id, so calls due together fire in the order they were first
// requested.
bool CallLess(double due, std::uint64_t id, double otherDue, std::uint64_t otherId) {
    return due != otherDue ? due < otherDue : id < otherId;
}

} // namespace

RoutineScheduler::RoutineScheduler() {
    if (activeScheduler) throw InvalidOperationError("A RoutineScheduler is already running.");
    activeScheduler = this;
    _entries.emplace_back(std::make_unique<Entry>()); // index 0 unused: an empty handle
    _calls.reserve(16);
    _callsPending.reserve(16);
}

RoutineScheduler::~RoutineScheduler() {
    // Stopping comes first, while this is still the active scheduler, because routine destructors
    // may query their handles.
    StopAll();
    _calls.clear();
    _callsPending.clear();
    if (activeScheduler == this) activeScheduler = nullptr;
}

RoutineScheduler* RoutineScheduler::active() { return activeScheduler; }

RoutineHandle RoutineScheduler::HandleOf(std::uint32_t index) const {
    return RoutineHandle(index, _entries[index]->generation);
}

RoutineHandle RoutineScheduler::StartRoutine(Routine routine, const void* owner) {
    return Start(nullptr, owner, &routine);
}

RoutineHandle RoutineScheduler::StartRoutine(std::shared_ptr<IEnumerator> routine, const void* owner) {
    if (!routine) throw ArgumentNullError("routine");
    return Start(std::move(routine), owner);
}

RoutineHandle RoutineScheduler::Start(std::shared_ptr<IEnumerator> root, const void* owner, Routine* routine) {
    std::uint32_t index;
    // Ended slots are reclaimed before the table grows, but not during a pass, whose indices into
    // _order must stay put.
    if (_free.empty() && _passDepth == 0) Compact();
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_entries.size());
        _entries.emplace_back(std::make_unique<Entry>());
        _entries.back()->stack.reserve(_nesting);
        // Every slot may come back at once: the free list never grows later.
        _free.reserve(_entries.size());
    }
    Entry& e = *_entries[index];
    e.running = true;
    e.stopRequested = false;
    e.owner = owner;
    e.root = std::move(root);
    if (routine) e.owned = std::move(*routine);
    e.stack.clear();
    // Points at the routine in its final place inside the entry, so the move into e.owned has to
    // come first.
    e.stack.push_back(routine ? static_cast<IEnumerator*>(&e.owned) : e.root.get());
    e.wait = Wait::NextFrame;
    e.awaited = {};
    _order.push_back(index);
    ++_running;
    // Taken before the first step: a routine that ends in that step has its generation raised, and
    // a handle made afterwards would name the slot's next user.
    RoutineHandle handle = HandleOf(index);
    Step(index);
    return handle;
}

// Advances one routine until it has something to wait for or ends. The stepping flag makes
// StopRoutine defer to the end of the step, so a routine that stops itself is not destroyed while
// its code is running.
void RoutineScheduler::Step(std::uint32_t index) {
    Entry* e = _entries[index].get();
    e->stepping = true;
    for (;;) {
        if (e->stopRequested) break;
        IEnumerator* top = e->stack.back();
        bool more = false;
        try {
            more = top->MoveNext();
        } catch (...) {
            Console::LogException(std::current_exception());
            // An exception from a nested enumerator ends the whole routine; the enclosing ones are
            // not resumed.
            e->stopRequested = true;
            break;
        }
        // The step may have started routines (growing _entries) or stopped
        // this one.
        e = _entries[index].get();
        // A routine stopped during its own step has whatever it just yielded ignored.
        if (e->stopRequested) break;
        if (!more) {
            // Popped before the enclosing routine goes on, since resuming it may destroy the
            // enumerator it had yielded.
            e->stack.pop_back();
            if (e->stack.empty()) {
                e->stopRequested = true;
                break;
            }
            continue; // the enclosing enumerator goes on in this same step
        }
        YieldValue v = top->Current();
        if (v.kind == YieldKind::NextFrame) {
            e->wait = Wait::NextFrame;
            // A routine stepped in frame 10 is due from frame 11, so starting one ahead of frame
            // 10's resume pass does not step it twice in that frame.
            e->resumeFrame = Time::frameCount() + 1;
            break;
        }
        if (v.kind == YieldKind::EndOfFrame) {
            e->wait = Wait::EndOfFrame;
            break;
        }
        if (v.kind == YieldKind::WaitRoutine) {
            if (v.routine == HandleOf(index)) {
                Console::LogError("A routine cannot wait for itself; it was ended.");
                e->stopRequested = true;
                break;
            }
            if (IsRunning(v.routine)) {
                e->wait = Wait::Routine;
                e->awaited = v.routine;
                break;
            }
            continue; // already ended: no wait at all
        }
        // Nested: stepped inline, starting now.
        if (std::find(e->stack.begin(), e->stack.end(), v.nested) != e->stack.end() || v.nested == e->root.get() ||
            e->stack.size() >= MaxNesting) {
            Console::LogError("A routine yielded an enumerator that is already running in it; it was ended.");
            e->stopRequested = true;
            break;
        }
        // The loop then steps the new top: when A yields B the stack is A, B, and once B is
        // finished A continues within the same step.
        e->stack.push_back(v.nested);
    }
    e->stepping = false;
    if (e->stopRequested) Finish(*e);
}

void RoutineScheduler::Finish(Entry& entry) {
    if (!entry.running) return;
    entry.running = false;
    --_running;
    Release(entry);
}

// Clears the stack first because its pointers lead into the enumerators about to be destroyed. The
// new generation makes old handles stale, which also releases routines waiting on this one; 0 is
// skipped because it marks an empty handle.
void RoutineScheduler::Release(Entry& entry) {
    entry.stack.clear();
    entry.owner = nullptr;
    if (++entry.generation == 0) entry.generation = 1;
    // Destroying the enumerator runs arbitrary destructors (coroutine
    // locals); the entry is already consistent when they run.
    auto root = std::move(entry.root);
    Routine owned = std::move(entry.owned);
    entry.root.reset();
    root.reset();
}

void RoutineScheduler::StopRoutine(RoutineHandle handle) {
    if (!handle || handle.index() >= _entries.size()) return;
    Entry& e = *_entries[handle.index()];
    if (e.generation != handle.generation() || !e.running) return;
    if (e.stepping) {
        e.stopRequested = true; // ends when its step returns
        return;
    }
    Finish(e);
}

void RoutineScheduler::StopAllRoutines(const void* owner) {
    if (!owner) return;
    // A routine's end may start another: the order must hold still meanwhile.
    ++_passDepth;
    // The size is read afresh each round, so routines started by a destructor during the loop are
    // visited as well.
    for (std::size_t i = 0; i < _order.size(); ++i) {
        Entry& e = *_entries[_order[i]];
        if (e.running && e.owner == owner) StopRoutine(HandleOf(_order[i]));
    }
    --_passDepth;
}

void RoutineScheduler::StopAll() {
    ++_passDepth;
    for (std::size_t i = 0; i < _order.size(); ++i) {
        Entry& e = *_entries[_order[i]];
        if (e.running) StopRoutine(HandleOf(_order[i]));
    }
    if (--_passDepth == 0) Compact();
}

// A routine asked to stop counts as ended here at once, though runningCount includes it until its
// step returns.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle || handle.index() >= _entries.size()) return false;
    const Entry& e = *_entries[handle.index()];
    return e.generation == handle.generation() && e.running && !e.stopRequested;
}

std::size_t RoutineScheduler::runningCount() const { return _running; }

void RoutineScheduler::ReserveNesting(std::size_t depth) {
    // Capped at MaxNesting and never lowered; slots created later reserve the same depth.
    _nesting = std::max(_nesting, std::min(depth, MaxNesting));
    for (const std::unique_ptr<Entry>& entry : _entries)
        entry->stack.reserve(_nesting);
}

// Closes the gaps in _order while keeping start order. A slot becomes free only as it leaves
// _order, so no index can be listed there twice.
void RoutineScheduler::Compact() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _order.size(); ++i) {
        std::uint32_t index = _order[i];
        if (_entries[index]->running) _order[kept++] = index;
        else _free.push_back(index);
    }
    _order.resize(kept);
}

void RoutineScheduler::ResumeRoutines() {
    ++_passDepth;
    int frame = Time::frameCount();
    // Routines started during this pass lie beyond n and are left out, having already taken their
    // first step in Start.
    std::size_t n = _order.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t index = _order[i];
        Entry& e = *_entries[index];
        if (!e.running || e.stepping) continue;
        bool due = false;
        if (e.wait == Wait::NextFrame) due = frame >= e.resumeFrame;
        else if (e.wait == Wait::Routine) due = !IsRunning(e.awaited);
        if (due) Step(index);
    }
    if (--_passDepth == 0) Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    ++_passDepth;
    std::size_t n = _order.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t index = _order[i];
        Entry& e = *_entries[index];
        if (e.running && !e.stepping && e.wait == Wait::EndOfFrame) {
            // Whatever it waits for next is set by this step.
            e.wait = Wait::NextFrame;
            e.resumeFrame = Time::frameCount() + 1;
            Step(index);
        }
    }
    if (--_passDepth == 0) Compact();
}

// ---- delayed calls ---------------------------------------------------------

RoutineScheduler::InvokeId RoutineScheduler::Invoke(std::function<void()> fn, float seconds, const void* owner) {
    if (!fn) throw ArgumentNullError("fn");
    // A negative, NaN or infinite delay becomes 0, which makes the call due at the next firing
    // pass.
    double delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
    InvokeId id = _nextInvokeId++;
    InsertCall(Call{Time::timeAsDouble() + delay, 0.0, id, owner, std::move(fn), false});
    return id;
}

RoutineScheduler::InvokeId RoutineScheduler::InvokeRepeating(std::function<void()> fn, float delay, float rate,
                                                             const void* owner) {
    if (!fn) throw ArgumentNullError("fn");
    if (!std::isfinite(rate) || rate <= 0.0f) throw ArgumentOutOfRangeError("rate");
    double d = std::isfinite(delay) && delay > 0.0f ? delay : 0.0;
    InvokeId id = _nextInvokeId++;
    InsertCall(Call{Time::timeAsDouble() + d, rate, id, owner, std::move(fn), false});
    return id;
}

void RoutineScheduler::InsertCall(Call&& call) {
    // During firing _calls must not grow or shift, because the loop holds a reference into it and
    // counts by position.
    if (_firing) {
        _callsPending.push_back(std::move(call));
        return;
    }
    auto it = std::lower_bound(_calls.begin(), _calls.end(), call,
                               [](const Call& a, const Call& b) { return CallLess(a.due, a.id, b.due, b.id); });
    _calls.insert(it, std::move(call));
}

void RoutineScheduler::CancelInvoke(InvokeId id) {
    for (auto& c : _calls)
        if (c.id == id) c.cancelled = true;
    for (auto& c : _callsPending)
        if (c.id == id) c.cancelled = true;
    // While calls are firing, entries are only marked; FireDelayedCalls erases them after its
    // loop.
    if (!_firing)
        _calls.erase(std::remove_if(_calls.begin(), _calls.end(), [](const Call& c) { return c.cancelled; }),
                     _calls.end());
}

void RoutineScheduler::CancelInvokes(const void* owner) {
    if (!owner) return;
    bool any = false;
    for (auto& c : _calls)
        if (c.owner == owner) any = c.cancelled = true;
    for (auto& c : _callsPending)
        if (c.owner == owner) c.cancelled = true;
    if (any && !_firing)
        _calls.erase(std::remove_if(_calls.begin(), _calls.end(), [](const Call& c) { return c.cancelled; }),
                     _calls.end());
}

bool RoutineScheduler::IsInvoking(const void* owner) const {
    for (const auto& c : _calls)
        if (!c.cancelled && c.owner == owner) return true;
    for (const auto& c : _callsPending)
        if (!c.cancelled && c.owner == owner) return true;
    return false;
}

void RoutineScheduler::FireDelayedCalls() {
    // The _firing test turns away a callback that calls this method again.
    if (_calls.empty() || _firing) return;
    double now = Time::timeAsDouble();
    _firing = true;
    std::size_t fired = 0;
    // The list is sorted by due time, so the first call still in the future ends the loop.
    for (; fired < _calls.size() && _calls[fired].due <= now; ++fired) {
        Call& c = _calls[fired];
        if (c.cancelled) continue;
        try {
            c.fn();
        } catch (...) {
            Console::LogException(std::current_exception());
            // A repeating call that throws is not scheduled again.
            c.cancelled = true;
        }
        if (c.rate > 0.0 && !c.cancelled) {
            // Counts from the due time, not from now: due at 1.0 with rate 0.5 and fired at 2.1,
            // the next is due at 1.5 and runs in the following pass. The id is kept, so
            // CancelInvoke still finds it.
            Call next{c.due + c.rate, c.rate, c.id, c.owner, std::move(c.fn), false};
            // One that fell behind catches up one call a pass, keeping its phase.
            _callsPending.push_back(std::move(next));
        }
        c.cancelled = true;
    }
    // Reset before the merge below, or InsertCall would put the calls back into _callsPending.
    _firing = false;
    _calls.erase(_calls.begin(), _calls.begin() + static_cast<std::ptrdiff_t>(fired));
    // Removes calls that were not yet due but were cancelled by a callback.
    _calls.erase(std::remove_if(_calls.begin(), _calls.end(), [](const Call& c) { return c.cancelled; }), _calls.end());
    for (std::size_t i = 0; i < _callsPending.size(); ++i)
        if (!_callsPending[i].cancelled) InsertCall(std::move(_callsPending[i]));
    _callsPending.clear();
}

} // namespace Engine
