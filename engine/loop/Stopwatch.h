#pragma once
// Measures real time in milliseconds, for animations that must keep their
// pace whatever the time scale (including 0). Every stopwatch reads one
// monotonic source: by default the frame clock's real time since start-up,
// so a headless run is the same on any machine and a window run follows the
// wall clock. Tests inject their own source with SetSource.
//
// Fails: SetSource with an empty function throws ArgumentNullError("source").

#include <functional>

namespace Engine {

class Stopwatch {
public:
    using Source = std::function<double()>; // milliseconds, never decreasing

    static void SetSource(Source source);
    // Back to the frame clock.
    static void ResetSource();
    static double NowMilliseconds();

    // Starts (or goes on) measuring.
    void Start();
    // Keeps the time measured so far and stops measuring.
    void Stop();
    // Zero, stopped.
    void Reset();
    // Zero, running.
    void Restart();
    bool isRunning() const { return _running; }
    double elapsedMilliseconds() const;

    static Stopwatch StartNew();

private:
    double _startedAt = 0.0;
    double _banked = 0.0;
    bool _running = false;
};

} // namespace Engine
