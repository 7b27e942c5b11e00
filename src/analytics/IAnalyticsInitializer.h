#pragma once
// The early start of analytics, before the age gate.

namespace Vellgate::Analytics {

class IAnalyticsInitializer {
public:
    virtual ~IAnalyticsInitializer() = default;
    virtual void Initialize() = 0;
};

} // namespace Vellgate::Analytics
