#pragma once
// The tutorial benchmark's analytics: "TutorialBenchmarkResult" with
// "1stPercentiles", "5thPercentiles", "10thPercentiles", "50thPercentiles"
// and "Threshold" as "0.0" and "FrameCount" as a whole number, in that
// order. The last result stays readable (lastResult).

#include "analytics/AnalyticsLogger.h"
#include "analytics/IBenchmarkAnalytics.h"

#include <optional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class BenchmarkAnalytics final : public AnalyticsLogger, public IBenchmarkAnalytics {
public:
    static constexpr const char* EventIDTutorialBenchmarkResult = "TutorialBenchmarkResult";

    BenchmarkAnalytics() : AnalyticsLogger("BenchmarkAnalytics") {}

    struct Result {
        float firstPercentile, fifthPercentile, tenthPercentile, fiftiethPercentile, threshold;
        int samples;
    };

    void LogTutorialBenchmarkResult(float firstPercentile, float fifthPercentile, float tenthPercentile,
                                    float fiftiethPercentile, float threshold, int samples) override;
    const std::optional<Result>& lastResult() const { return _last; }

    static void Reflect(Engine::TypeBuilder<BenchmarkAnalytics>& t);

private:
    std::optional<Result> _last;
};

} // namespace Vellgate::Analytics
