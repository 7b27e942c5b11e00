#pragma once
// The start of analytics: early, before the age gate (Initialize), and
// completed once the age gate has its answers (LateInitialize, which reads
// the answers from the gate).

namespace Vellgate::Online {
class IAgeGate;
}

namespace Vellgate::Analytics {

class IAnalyticsInitializer {
public:
    virtual ~IAnalyticsInitializer() = default;
    virtual void Initialize() = 0;
    virtual void LateInitialize(Online::IAgeGate& ageGate) = 0;
};

} // namespace Vellgate::Analytics
