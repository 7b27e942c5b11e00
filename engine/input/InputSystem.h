#pragma once
// The input of the running engine: once a frame, in the platform-events
// phase (PhaseOrder::Input), it polls its source and advances the snapshot
// everything else reads (Input reads the active system's).
// rawFrame() is what the source gave this frame, for recording.
//
// Made with a FrameLoop it hooks itself in; made without one, tests call
// Update(frame). Without a source every frame is empty.
//
// Fails: a second active system throws InvalidOperationError.

#include "engine/input/InputFrame.h"
#include "engine/input/InputSnapshot.h"

#include <cstdint>

namespace Engine {

class FrameLoop;
class IInputSource;

class InputSystem {
public:
    explicit InputSystem(IInputSource* source = nullptr);
    InputSystem(FrameLoop& loop, IInputSource* source);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem* active();

    void Update(int frame);
    const InputSnapshot& snapshot() const { return _snapshot; }
    const InputFrame& rawFrame() const { return _raw; }
    IInputSource* source() const { return _source; }
    void setSource(IInputSource* value) { _source = value; }

private:
    IInputSource* _source;
    FrameLoop* _loop = nullptr;
    std::uint64_t _hook = 0;
    InputFrame _raw;
    InputSnapshot _snapshot;
};

} // namespace Engine
