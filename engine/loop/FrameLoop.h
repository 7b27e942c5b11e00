#pragma once
// Runs frames: the twelve phases of FramePhase, each a list of hooks in
// (order, insertion) order. The engine's modules plug their stages in as
// hooks (Runtime wires scene, routines and the console; physics, UI, tweens,
// animation, layout and render add theirs when they exist), so the loop
// itself never changes when a module arrives.
//
// Hooks of FramePhase::Physics run once per fixed step, with Time in its
// fixed-step view; the steps of a frame are as many as the accumulator holds
// (the accumulator is fed min(unscaled delta, maximumDeltaTime) * timeScale).
// All other phases run their hooks once per frame.
//
// Events (main thread, phase 2, in the order the platform posted them):
// applicationPaused(bool paused), applicationFocused(bool focused).
// applicationQuitting() is raised at the end of the frame in which Quit was
// asked for, before the loop stops.
//
// Fails: a hook that throws is logged to the Console as an exception and the
// frame goes on with the next hook; nothing leaves RunFrame. Constructing a
// second loop while one is active throws InvalidOperationError.

#include "engine/base/Event.h"
#include "engine/loop/FramePhase.h"
#include "engine/loop/IFrameClock.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

class FrameLoop {
public:
    using HookId = std::uint64_t;

    // Without a clock the loop uses a HeadlessClock at 1/60 s.
    explicit FrameLoop(std::unique_ptr<IFrameClock> clock = nullptr);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // The loop of the running engine, or null.
    static FrameLoop* active();

    HookId AddPhaseHook(FramePhase phase, int order, std::function<void()> hook);
    // Safe during a phase: a hook removed before its turn does not run.
    void RemovePhaseHook(HookId id);

    // Runs one frame; false once a quit has taken effect (then nothing runs).
    bool RunFrame();
    // Runs frames until maxFrames have run or a quit takes effect; returns
    // the frames run.
    int RunFrames(int maxFrames);

    // Platform notifications; any thread. Delivered in phase 2.
    void PostPause(bool paused);
    void PostFocus(bool focused);

    // Asks the application to quit at the end of this frame.
    void Quit(int exitCode = 0);
    bool quitRequested() const { return _quitRequested; }
    bool hasQuit() const { return _hasQuit; }
    int exitCode() const { return _exitCode; }

    bool isPaused() const { return _paused; }
    bool hasFocus() const { return _focused; }
    // The phase being run, or 0 between frames.
    int currentPhase() const { return _currentPhase; }
    // The fixed step being run within this frame (0-based), -1 outside.
    int currentFixedStep() const { return _fixedStep; }

    EventView<bool> applicationPaused() { return _pausedEvent.view(); }
    EventView<bool> applicationFocused() { return _focusedEvent.view(); }
    EventView<> applicationQuitting() { return _quittingEvent.view(); }

    IFrameClock& clock() { return *_clock; }

private:
    struct Hook {
        int order;
        HookId id;
        std::function<void()> fn;
        bool removed;
    };
    struct Notice {
        bool isPause;
        bool value;
    };

    void RunPhase(FramePhase phase);
    void RunHooks(std::vector<Hook>& hooks);
    void BeginFrame();
    void RunFixedSteps();
    void DeliverNotices();
    void FinishQuit();

    std::unique_ptr<IFrameClock> _clock;
    std::array<std::vector<Hook>, FramePhaseCount> _hooks;
    std::array<bool, FramePhaseCount> _hooksDirty{};
    HookId _nextHookId = 1;
    double _accumulator = 0.0;
    int _currentPhase = 0;
    int _fixedStep = -1;
    bool _quitRequested = false;
    bool _hasQuit = false;
    int _exitCode = 0;
    bool _paused = false;
    bool _focused = true;
    std::mutex _noticeMutex;
    std::vector<Notice> _notices;
    std::vector<Notice> _noticesInFlight;
    Event<bool> _pausedEvent;
    Event<bool> _focusedEvent;
    Event<> _quittingEvent;
    HookId _internalHooks[3]{};
};

} // namespace Engine
