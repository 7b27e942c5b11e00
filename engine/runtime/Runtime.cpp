/*
 * Builds the scheduler, the scene manager and the loop, then joins them only through phase hooks.
 * RunFrame enters the loop, which calls back into the other two phase by phase. Shutdown takes
 * them apart again and leaves all three pointers null, so frames and the accessors are for use
 * before it.
 */
#include "engine/runtime/Runtime.h"

#include "engine/loop/FrameLoop.h"
#include "engine/loop/IFrameClock.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

Runtime::Runtime(std::unique_ptr<IFrameClock> clock) {
    _routines = std::make_unique<RoutineScheduler>();
    _scenes = std::make_unique<SceneManager>();
    _loop = std::make_unique<FrameLoop>(std::move(clock));

    // The hooks capture the objects themselves, not the members that own them, so no frame may run
    // once Shutdown has begun resetting those.
    SceneManager& s = *_scenes;
    RoutineScheduler& r = *_routines;
    FrameLoop& l = *_loop;
    l.AddPhaseHook(FramePhase::Begin, PhaseOrder::SceneLoads, [&s] { s.FinishPendingLoads(); });
    l.AddPhaseHook(FramePhase::Physics, PhaseOrder::StartCalls, [&s] { s.RunStartCalls(); });
    l.AddPhaseHook(FramePhase::Physics, PhaseOrder::Behaviours, [&s] { s.RunFixedUpdate(); });
    // Start calls are hooked here as well as in Physics, so a new component gets Start before
    // whichever tick reaches it first.
    l.AddPhaseHook(FramePhase::Update, PhaseOrder::StartCalls, [&s] { s.RunStartCalls(); });
    l.AddPhaseHook(FramePhase::Update, PhaseOrder::Behaviours, [&s] { s.RunUpdate(); });
    l.AddPhaseHook(FramePhase::Routines, PhaseOrder::RoutineResume, [&r] { r.ResumeRoutines(); });
    l.AddPhaseHook(FramePhase::Routines, PhaseOrder::DelayedCalls, [&r] { r.FireDelayedCalls(); });
    l.AddPhaseHook(FramePhase::LateUpdate, PhaseOrder::Behaviours, [&s] { s.RunLateUpdate(); });
    l.AddPhaseHook(FramePhase::EndOfFrame, PhaseOrder::EndOfFrameWaits, [&r] { r.ResumeEndOfFrame(); });
    l.AddPhaseHook(FramePhase::EndOfFrame, PhaseOrder::DeferredDestroy, [&s] { s.RunDeferredDestroys(); });
}

Runtime::~Runtime() { Shutdown(); }

bool Runtime::RunFrame() { return _loop->RunFrame(); }
int Runtime::RunFrames(int count) { return _loop->RunFrames(count); }

void Runtime::Shutdown() {
    if (_shutDown) return;
    // Set before the teardown, so a nested call from an OnDestroy, or the later destructor,
    // returns at once.
    _shutDown = true;
    // Objects go first: their OnDisable/OnDestroy may still use routines,
    // the console and the clocks.
    _scenes->DestroyAll();
    _routines->StopAll();
    _scenes.reset();
    _routines.reset();
    _loop.reset();
}

} // namespace Engine
