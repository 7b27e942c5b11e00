#pragma once
// The frame's clocks, read by game code from anywhere on the main thread.
// The frame loop writes them at the start of each frame and around each
// fixed step; inside a fixed step deltaTime() is fixedDeltaTime() and time()
// is fixedTime(), so physics code reads the step it is in.
//
// Per frame: unscaledDeltaTime is the clock's delta; the scaled delta is
// min(unscaled, maximumDeltaTime) * timeScale, and it is also what feeds the
// fixed-step accumulator. Times are kept in double and read as float (the
// *AsDouble forms give the full value).
//
// Fails: setTimeScale throws ArgumentOutOfRangeError("value") for a negative
// or non-finite scale; setFixedDeltaTime and setMaximumDeltaTime do for a
// value that is not finite and > 0.

#include <cstdint>

namespace Engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float fixedUnscaledDeltaTime();
    static float maximumDeltaTime();
    static float timeScale();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float fixedTime();
    static double fixedTimeAsDouble();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static int frameCount();
    static bool inFixedTimeStep();

    static void setTimeScale(float value);
    static void setFixedDeltaTime(float value);
    static void setMaximumDeltaTime(float value);

    // Tests only: back to frame 0 with the default settings.
    static void Reset();

    // Default settings.
    static constexpr float DefaultFixedDeltaTime = 0.02f;
    static constexpr float DefaultMaximumDeltaTime = 1.0f / 3.0f;

private:
    friend class FrameLoop;
    struct State {
        double deltaTime = 0.0;
        double unscaledDeltaTime = 0.0;
        double fixedDeltaTime = DefaultFixedDeltaTime;
        double maximumDeltaTime = DefaultMaximumDeltaTime;
        double timeScale = 1.0;
        double time = 0.0;
        double unscaledTime = 0.0;
        double fixedTime = 0.0;
        double fixedUnscaledTime = 0.0;
        double realtime = 0.0;
        int frameCount = 0;
        bool inFixedStep = false;
    };
    static State& state();
};

} // namespace Engine
