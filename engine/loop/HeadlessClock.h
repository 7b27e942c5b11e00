#pragma once
// A clock that answers the same delta every frame (default 1/60 s). Real
// time since start-up is the sum of the deltas handed out, so a headless run
// is the same on any machine. While an outside exchange is in flight
// (ExchangePacing) a frame is not handed out before its delta of real time
// has passed since the previous one, so frame-time waits on a server match
// real time; the deltas themselves never change. heldSeconds() says how
// much of the session was held so.

#include "engine/loop/IFrameClock.h"

#include <chrono>

namespace Engine {

class HeadlessClock : public IFrameClock {
public:
    static constexpr double DefaultDelta = 1.0 / 60.0;

    // Throws ArgumentOutOfRangeError("delta") unless delta is finite and > 0.
    explicit HeadlessClock(double delta = DefaultDelta);
    double NextDelta() override;
    double RealtimeSinceStartup() const override { return _elapsed; }
    double delta() const { return _delta; }
    // The sum of the deltas handed out while an exchange was in flight.
    double heldSeconds() const { return _held; }

private:
    double _delta;
    double _elapsed = 0.0;
    double _held = 0.0;
    bool _paced = false;
    std::chrono::steady_clock::time_point _lastFrame{};
};

} // namespace Engine
