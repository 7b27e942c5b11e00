#pragma once
// The clock of the HTTP layer: UTC for back-off and time headers, uptime
// (monotonic) for request time-outs and durations, so a change of the
// device's date never fakes a time-out. The machine's clock unless a test
// installs another. Safe from any thread once installed.

#include "engine/platform/IClock.h"

namespace Vellgate::Online::Http {

class HttpClock {
public:
    HttpClock() = delete;
    static const Engine::IClock& Get();
    // Null restores the machine's clock. The clock must outlive its use.
    static void Install(const Engine::IClock* clock);
};

} // namespace Vellgate::Online::Http
