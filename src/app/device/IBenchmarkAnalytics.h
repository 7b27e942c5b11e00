#pragma once
// Where the tutorial benchmark's result goes (the analytics subsystem's
// benchmark analytics, adapted by the composition root).

namespace Vellgate::App::Device {

class IBenchmarkAnalytics {
public:
    virtual ~IBenchmarkAnalytics() = default;
    virtual void LogTutorialBenchmarkResult(float firstPercentile, float fifthPercentile, float tenthPercentile,
                                            float fiftiethPercentile, float threshold, int samples) = 0;
};

} // namespace Vellgate::App::Device
