#pragma once
// A clock on the machine's monotonic clock, for a windowed run.

#include "engine/loop/IFrameClock.h"

#include <chrono>

namespace Engine {

class SystemClock : public IFrameClock {
public:
    SystemClock();
    double NextDelta() override;
    double RealtimeSinceStartup() const override;

private:
    std::chrono::steady_clock::time_point _start;
    std::chrono::steady_clock::time_point _last;
};

} // namespace Engine
