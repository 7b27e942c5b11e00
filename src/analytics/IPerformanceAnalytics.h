#pragma once
// The performance analytics events: how long loading took, slow frames,
// low memory. Least form: loading time and the low-memory reports.

namespace Vellgate::Analytics {

class IPerformanceAnalytics {
public:
    virtual ~IPerformanceAnalytics() = default;
    // A low-memory warning the low-memory trigger lets through.
    virtual void MemoryWarning() = 0;
    // Real seconds from start-up to the first menu.
    virtual void LogLoadingCompleted(int loadTime) = 0;
};

} // namespace Vellgate::Analytics
