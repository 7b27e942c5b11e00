#pragma once
// The performance analytics events: how long loading took, slow frames,
// low memory. Least form: loading time only.

namespace Vellgate::Analytics {

class IPerformanceAnalytics {
public:
    virtual ~IPerformanceAnalytics() = default;
    // Real seconds from start-up to the first menu.
    virtual void LogLoadingCompleted(int loadTime) = 0;
};

} // namespace Vellgate::Analytics
