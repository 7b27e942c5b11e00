#pragma once
// Counts the exchanges with the outside world (a web request, a time
// synchronisation) that are in flight. A headless loop never sleeps, so a
// wait counted in frame time ("at most 5 s") would pass in microseconds
// against a real server; while this count is above zero the headless clock
// holds each frame to real time instead. Deltas stay what they were, so a
// run's simulation does not change. Safe from any thread.
//
// The pacing is for whoever waits on an exchange in frame time. One that
// stops waiting while exchanges are still in flight (start-up going on
// without a stalled answer) releases them: they stop holding frames, so a
// request that takes its transport's full low-speed limit does not keep a
// headless session at real time; exchanges begun after that are counted
// again.

namespace Engine {

class ExchangePacing {
public:
    ExchangePacing() = delete;
    // Returns the generation the exchange belongs to, for its End.
    static int Begin();
    // More Ends than Begins, and Ends of a released generation, are ignored.
    static void End(int generation);
    // Every exchange in flight stops counting.
    static void ReleaseInFlight();
    static int inFlight();
};

// Begin on construction, End on destruction.
class ExchangeInFlight {
public:
    ExchangeInFlight() : _generation(ExchangePacing::Begin()) {}
    ~ExchangeInFlight() { ExchangePacing::End(_generation); }
    ExchangeInFlight(const ExchangeInFlight&) = delete;
    ExchangeInFlight& operator=(const ExchangeInFlight&) = delete;

private:
    int _generation;
};

} // namespace Engine
