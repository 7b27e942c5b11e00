#pragma once
// Counts the exchanges with the outside world (a web request, a time
// synchronisation) that are in flight. A headless loop never sleeps, so a
// wait counted in frame time ("at most 5 s") would pass in microseconds
// against a real server; while this count is above zero the headless clock
// holds each frame to real time instead. Deltas stay what they were, so a
// run's simulation does not change. Safe from any thread.

namespace Engine {

class ExchangePacing {
public:
    ExchangePacing() = delete;
    static void Begin();
    // More Ends than Begins are ignored.
    static void End();
    static int inFlight();
};

// Begin on construction, End on destruction.
class ExchangeInFlight {
public:
    ExchangeInFlight() { ExchangePacing::Begin(); }
    ~ExchangeInFlight() { ExchangePacing::End(); }
    ExchangeInFlight(const ExchangeInFlight&) = delete;
    ExchangeInFlight& operator=(const ExchangeInFlight&) = delete;
};

} // namespace Engine
