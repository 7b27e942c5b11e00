/*
 * Runs a frame as numbered phases, each a sorted list of hooks, with the loop's own work
 * registered as hooks too. RunFrame lets BeginFrame read the clock and update Time, then calls
 * RunPhase for each phase; Physics goes through RunFixedSteps, which spends the time BeginFrame
 * put in the accumulator. _currentPhase tells AddPhaseHook and RemovePhaseHook which list is being
 * walked, so that reordering and erasing there wait until RunPhase tidies up. Quit merely records
 * a request, which FinishQuit turns into the stop in the last phase.
 */
#include "engine/loop/FrameLoop.h"

#include "engine/base/Errors.h"
#include "engine/loop/Console.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/loop/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
FrameLoop* activeLoop = nullptr;
}

FrameLoop::FrameLoop(std::unique_ptr<IFrameClock> clock) : _clock(std::move(clock)) {
    // Checked before anything global changes, so a refused second loop leaves the first one's
    // registration and Time alone.
    if (activeLoop) throw InvalidOperationError("A FrameLoop is already running.");
    if (!_clock) _clock = std::make_unique<HeadlessClock>();
    activeLoop = this;
    // A new loop starts at frame 0 with the default clocks.
    Time::Reset();
    Console::SetMainThread();
    for (auto& list : _hooks)
        list.reserve(8);
    _notices.reserve(8);
    _noticesInFlight.reserve(8);
    _internalHooks[0] =
        AddPhaseHook(FramePhase::PlatformEvents, PhaseOrder::ApplicationEvents, [this] { DeliverNotices(); });
    _internalHooks[1] =
        AddPhaseHook(FramePhase::PlatformEvents, PhaseOrder::ConsoleQueue, [] { Console::DeliverQueued(); });
    _internalHooks[2] = AddPhaseHook(FramePhase::EndOfFrame, PhaseOrder::Quit, [this] { FinishQuit(); });
}

FrameLoop::~FrameLoop() {
    if (activeLoop == this) activeLoop = nullptr;
}

FrameLoop* FrameLoop::active() { return activeLoop; }

FrameLoop::HookId FrameLoop::AddPhaseHook(FramePhase phase, int order, std::function<void()> hook) {
    if (!hook) throw ArgumentNullError("hook");
    int p = static_cast<int>(phase);
    if (p < 1 || p > FramePhaseCount) throw ArgumentOutOfRangeError("phase");
    auto& list = _hooks[static_cast<std::size_t>(p - 1)];
    HookId id = _nextHookId++;
    // Ids grow, so (order, id) keeps equal orders in insertion order; a hook
    // added during its own phase runs from the next frame on.
    auto it = std::upper_bound(list.begin(), list.end(), order, [](int o, const Hook& h) { return o < h.order; });
    if (_currentPhase == p) {
        // Inserting would shift the running index: put it after everything
        // already there; RunHooks sorts it into place after the pass.
        list.push_back(Hook{order, id, std::move(hook), false});
        _hooksDirty[static_cast<std::size_t>(p - 1)] = true;
    } else {
        list.insert(it, Hook{order, id, std::move(hook), false});
    }
    return id;
}

void FrameLoop::RemovePhaseHook(HookId id) {
    for (std::size_t p = 0; p < _hooks.size(); ++p) {
        auto& list = _hooks[p];
        for (auto& h : list)
            if (h.id == id) {
                // Marked now and erased later, because RunHooks may be walking this list by index
                // and the hook may be the one executing. For the running phase, RunPhase does the
                // erasing.
                h.removed = true;
                _hooksDirty[p] = true;
            }
        if (_hooksDirty[p] && _currentPhase != static_cast<int>(p) + 1) {
            list.erase(std::remove_if(list.begin(), list.end(), [](const Hook& h) { return h.removed; }), list.end());
            std::stable_sort(list.begin(), list.end(), [](const Hook& a, const Hook& b) { return a.order < b.order; });
            _hooksDirty[p] = false;
        }
    }
}

void FrameLoop::RunHooks(std::vector<Hook>& hooks) {
    // Fixed before the pass, so hooks appended during it are left for a later one.
    std::size_t n = hooks.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (hooks[i].removed) continue;
        try {
            hooks[i].fn();
        } catch (...) {
            Console::LogException(std::current_exception());
        }
    }
}

void FrameLoop::RunPhase(FramePhase phase) {
    int p = static_cast<int>(phase);
    _currentPhase = p;
    auto& list = _hooks[static_cast<std::size_t>(p - 1)];
    if (phase == FramePhase::Physics) RunFixedSteps();
    else RunHooks(list);
    _currentPhase = 0;
    auto& dirty = _hooksDirty[static_cast<std::size_t>(p - 1)];
    if (dirty) {
        list.erase(std::remove_if(list.begin(), list.end(), [](const Hook& h) { return h.removed; }), list.end());
        // Hooks added during the pass sit at the end until now: orders 0, 100 and a new 0 become
        // 0, new 0, 100, with the id settling the tie.
        std::stable_sort(list.begin(), list.end(), [](const Hook& a, const Hook& b) {
            return a.order != b.order ? a.order < b.order : a.id < b.id;
        });
        dirty = false;
    }
}

void FrameLoop::BeginFrame() {
    auto& t = Time::state();
    double unscaled = _clock->NextDelta();
    if (!std::isfinite(unscaled) || unscaled < 0.0) unscaled = 0.0;
    // Cap and scale shape game time but not unscaledTime. With a maximum of 0.1 and a scale of 2,
    // a delta of 0.5 adds 0.5 to unscaledTime but 0.2 to time and to the accumulator. A scale of 0
    // adds nothing, so no new fixed steps come due.
    double capped = std::min(unscaled, t.maximumDeltaTime);
    t.frameCount += 1;
    t.unscaledDeltaTime = unscaled;
    t.unscaledTime += unscaled;
    t.deltaTime = capped * t.timeScale;
    t.time += t.deltaTime;
    t.realtime = _clock->RealtimeSinceStartup();
    _accumulator += t.deltaTime;
}

void FrameLoop::RunFixedSteps() {
    auto& t = Time::state();
    auto& list = _hooks[static_cast<std::size_t>(FramePhase::Physics) - 1];
    // A small tolerance keeps 1/50 s steps from losing a step to rounding
    // when the frame delta is an exact multiple.
    const double tolerance = 1e-9;
    _fixedStep = 0;
    // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over; the next 0.05
    // makes 0.06 and runs three.
    while (_accumulator + tolerance >= t.fixedDeltaTime) {
        _accumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        RunHooks(list);
        t.inFixedStep = false;
        ++_fixedStep;
    }
    // A step taken within the tolerance can leave a tiny negative rest.
    if (_accumulator < 0.0) _accumulator = 0.0;
    _fixedStep = -1;
}

bool FrameLoop::RunFrame() {
    if (_hasQuit) return false;
    _currentPhase = 1;
    BeginFrame();
    for (int p = 1; p <= FramePhaseCount; ++p)
        RunPhase(static_cast<FramePhase>(p));
    return !_hasQuit;
}

int FrameLoop::RunFrames(int maxFrames) {
    int run = 0;
    while (run < maxFrames && !_hasQuit) {
        RunFrame();
        ++run;
    }
    // Includes the frame in which the quit took effect: a quit asked for during Update of the
    // third of ten frames gives 3.
    return run;
}

void FrameLoop::PostPause(bool paused) {
    std::lock_guard lock(_noticeMutex);
    _notices.push_back({true, paused});
}

void FrameLoop::PostFocus(bool focused) {
    std::lock_guard lock(_noticeMutex);
    _notices.push_back({false, focused});
}

void FrameLoop::DeliverNotices() {
    {
        std::lock_guard lock(_noticeMutex);
        if (_notices.empty()) return;
        // Swapped out so that handlers run without the lock and may post notices themselves; those
        // wait for the next frame. The two vectors trade places and so reuse their storage.
        _noticesInFlight.swap(_notices);
    }
    for (const Notice& n : _noticesInFlight) {
        try {
            if (n.isPause) {
                // Set before publishing, so handlers that query the loop see the new value, and it
                // stands even if one throws.
                _paused = n.value;
                _pausedEvent.Publish(n.value);
            } else {
                _focused = n.value;
                _focusedEvent.Publish(n.value);
            }
        } catch (...) {
            Console::LogException(std::current_exception());
        }
    }
    _noticesInFlight.clear();
}

void FrameLoop::Quit(int exitCode) {
    // The first request wins: Quit(1) followed by Quit(0) leaves exit code 1.
    if (_quitRequested) return;
    _quitRequested = true;
    _exitCode = exitCode;
}

void FrameLoop::FinishQuit() {
    if (!_quitRequested || _hasQuit) return;
    try {
        _quittingEvent.Publish();
    } catch (...) {
        Console::LogException(std::current_exception());
    }
    // Set after the event, so quitting handlers still see a loop that has not quit.
    _hasQuit = true;
}

} // namespace Engine
