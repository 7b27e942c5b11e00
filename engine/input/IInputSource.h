#pragma once

namespace Engine {

struct InputFrame;

// Where the input of a frame comes from (a script, a recording, the
// window's events). Poll appends what happened since the last frame to out,
// which the caller has cleared; frame is the loop's frame count.
class IInputSource {
public:
    virtual ~IInputSource() = default;
    virtual void Poll(int frame, InputFrame& out) = 0;
};

} // namespace Engine
