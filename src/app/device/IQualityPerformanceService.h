#pragma once
// The on-device quality benchmark; everything but QuitBenchmark happens
// through the run events.

namespace Vellgate::App::Device {

class IQualityPerformanceService {
public:
    virtual ~IQualityPerformanceService() = default;
    // Stops a running benchmark without evaluating it.
    virtual void QuitBenchmark() = 0;
};

} // namespace Vellgate::App::Device
