#pragma once
// A clock on the machine's monotonic clock, for a windowed run. Realtime is
// the sum of the deltas it gave, not a fresh reading of the wall clock, so
// a replay of the same deltas sees the same realtime.

#include "engine/loop/IFrameClock.h"

#include <chrono>

namespace Engine {

class SystemClock : public IFrameClock {
public:
    SystemClock();
    double NextDelta() override;
    double RealtimeSinceStartup() const override;

private:
    std::chrono::steady_clock::time_point _last;
    double _elapsed = 0.0;
};

} // namespace Engine
