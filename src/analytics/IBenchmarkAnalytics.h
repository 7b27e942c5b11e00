#pragma once
// Where the tutorial benchmark's result goes: the first, fifth, tenth and
// fiftieth percentile frame rates, the threshold they were held against
// and the number of frames sampled.

namespace Vellgate::Analytics {

class IBenchmarkAnalytics {
public:
    virtual ~IBenchmarkAnalytics() = default;
    virtual void LogTutorialBenchmarkResult(float firstPercentile, float fifthPercentile, float tenthPercentile,
                                            float fiftiethPercentile, float threshold, int samples) = 0;
};

} // namespace Vellgate::Analytics
