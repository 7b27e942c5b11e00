#pragma once
// Plays a SessionRecording back: MakeClock gives its deltas (the loop must
// be made with that clock), and once attached the replay posts each
// frame's recorded notices before the loop delivers them and is the input
// source of the same frames. After the last recorded frame there is no
// more input and the last delta repeats (finished() tells).

#include "engine/input/IInputSource.h"
#include "engine/input/SessionRecording.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Engine {

class FrameLoop;
class IFrameClock;

class SessionReplay : public IInputSource {
public:
    explicit SessionReplay(SessionRecording recording);
    ~SessionReplay() override;
    SessionReplay(const SessionReplay&) = delete;
    SessionReplay& operator=(const SessionReplay&) = delete;

    // Throws ArgumentError("deltas") for a recording without frames.
    std::unique_ptr<IFrameClock> MakeClock() const;
    void Attach(FrameLoop& loop);

    void Poll(int frame, InputFrame& out) override;
    const SessionRecording& recording() const { return _recording; }
    bool finished() const { return _next >= _recording.frames.size(); }

private:
    SessionRecording _recording;
    FrameLoop* _loop = nullptr;
    std::uint64_t _hook = 0;
    // The recorded frame being played (set in phase 2, before input).
    std::size_t _next = 0;
    std::size_t _playing = 0;
};

} // namespace Engine
