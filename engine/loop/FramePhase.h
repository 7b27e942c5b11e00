#pragma once
// The twelve phases of one frame, in the order the frame loop runs them.

namespace Engine {

enum class FramePhase {
    Begin = 1,      // scene loads finish, frame count, deltas
    PlatformEvents, // pause/focus/quit, queued console messages, input snapshot
    Physics,        // once per fixed step (see FrameLoop::AddFixedStepHook)
    PointerEvents,  // UI pointer events
    Update,         // first-frame calls, then behaviours' frame callback
    Routines,       // routines resume in start order, delayed calls fire
    Tweens,
    Animation,  // animators, particle life cycles, audio timelines
    LateUpdate, // after-movement callbacks
    Layout,     // canvas rects and text layout
    Render,
    EndOfFrame, // end-of-frame waits, captures, deferred destroys, quit
};

inline constexpr int FramePhaseCount = 12;

// Hook orders of the stages the engine's own modules plug in. A module that
// arrives later picks an order between them; hooks of equal order run in
// the order they were added.
namespace PhaseOrder {
inline constexpr int SceneLoads = -100;        // Begin
inline constexpr int ApplicationEvents = -100; // PlatformEvents
inline constexpr int ConsoleQueue = -50;       // PlatformEvents
inline constexpr int Input = 0;                // PlatformEvents
inline constexpr int StartCalls = -100;        // Physics step, Update
inline constexpr int Behaviours = 0;           // Physics step, Update, LateUpdate
inline constexpr int PhysicsAfterBehaviours = 100;
inline constexpr int RoutineResume = 0;     // Routines
inline constexpr int DelayedCalls = 100;    // Routines
inline constexpr int EndOfFrameWaits = 0;   // EndOfFrame
inline constexpr int ScreenCaptures = 100;  // EndOfFrame
inline constexpr int DeferredDestroy = 200; // EndOfFrame
inline constexpr int Quit = 1000;           // EndOfFrame
} // namespace PhaseOrder

// "Begin", "PlatformEvents", ...
const char* FramePhaseName(FramePhase phase);

} // namespace Engine
