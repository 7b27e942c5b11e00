#pragma once
// What a step of a routine waits for before its next step.

#include "engine/routines/RoutineHandle.h"

#include <cstddef>

namespace Engine {

class IEnumerator;

namespace Yield {
struct NextFrameTag {};
struct EndOfFrameTag {};
// The next frame's routine phase (the same as yielding nullptr).
inline constexpr NextFrameTag NextFrame{};
// The end-of-frame phase of this frame.
inline constexpr EndOfFrameTag EndOfFrame{};
} // namespace Yield

enum class YieldKind {
    NextFrame,   // resume in the next frame's routine phase
    EndOfFrame,  // resume in this frame's end-of-frame phase
    Nested,      // step the nested enumerator inline until it ends
    WaitRoutine, // resume once the routine named by the handle has ended
};

// Non-owning: a nested enumerator must outlive the wait. Enumerators that
// yield a member of their own, and coroutines that yield a temporary (it
// lives until the coroutine resumes), both satisfy that.
struct YieldValue {
    YieldKind kind = YieldKind::NextFrame;
    IEnumerator* nested = nullptr;
    RoutineHandle routine;

    YieldValue() = default;
    YieldValue(std::nullptr_t) {}
    YieldValue(Yield::NextFrameTag) {}
    YieldValue(Yield::EndOfFrameTag) : kind(YieldKind::EndOfFrame) {}
    // A null enumerator waits for the next frame.
    YieldValue(IEnumerator* enumerator)
        : kind(enumerator ? YieldKind::Nested : YieldKind::NextFrame), nested(enumerator) {}
    YieldValue(IEnumerator& enumerator) : kind(YieldKind::Nested), nested(&enumerator) {}
    YieldValue(RoutineHandle handle) : kind(YieldKind::WaitRoutine), routine(handle) {}
};

} // namespace Engine
