#pragma once

namespace Engine {

// Where the frame loop gets each frame's unscaled delta. Headless clocks
// answer at once (the loop never sleeps); a windowed clock measures the
// wall clock.
class IFrameClock {
public:
    virtual ~IFrameClock() = default;
    // Seconds since the previous frame; called once at the start of a frame.
    virtual double NextDelta() = 0;
    // Seconds since the clock was made, as the clock counts them.
    virtual double RealtimeSinceStartup() const = 0;
};

} // namespace Engine
