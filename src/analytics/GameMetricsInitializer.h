#pragma once
// Starts the game analytics SDK after the age gate, for adults only: for
// anyone else it never starts in this launch, and GameMetrics drops every
// report. Main thread only; nothing throws.

#include <string>

namespace Vellgate::Online {
class IAgeGate;
}

namespace Vellgate::Analytics {

class GameMetricsInitializer {
public:
    GameMetricsInitializer() = delete;
    static void Init(const std::string& userId, const Online::IAgeGate& ageGate);
};

} // namespace Vellgate::Analytics
