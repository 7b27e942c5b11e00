#pragma once
// Records a running session into a SessionRecording: the frame deltas (seen
// through the clock Wrap returns, which the loop must use), the pause and
// focus notices delivered in each frame and the input system's raw input,
// one frame at the end of each frame.
//
// Fails: like its parts; nothing here throws on its own.

#include "engine/base/Subscription.h"
#include "engine/input/SessionRecording.h"

#include <cstdint>
#include <memory>

namespace Engine {

class FrameLoop;
class IFrameClock;
class InputSystem;

class SessionRecorder {
public:
    SessionRecorder(std::int64_t seed, int screenWidth, int screenHeight);
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // A clock that answers as inner does and tells the recorder each delta.
    std::unique_ptr<IFrameClock> Wrap(std::unique_ptr<IFrameClock> inner);
    // Starts recording the frames of loop (input may be null: no input).
    void Attach(FrameLoop& loop, InputSystem* input);

    const SessionRecording& recording() const { return _recording; }

private:
    class Clock;
    void EndFrame();

    SessionRecording _recording;
    RecordedFrame _current;
    FrameLoop* _loop = nullptr;
    InputSystem* _input = nullptr;
    std::uint64_t _hook = 0;
    Subscription _paused;
    Subscription _focused;
};

} // namespace Engine
