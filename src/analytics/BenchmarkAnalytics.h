#pragma once
// The benchmark analytics. Least form: it sends nothing yet and keeps the
// last result logged; the analytics issue adds its event.

#include "analytics/IBenchmarkAnalytics.h"

#include <optional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class BenchmarkAnalytics final : public IBenchmarkAnalytics {
public:
    struct Result {
        float firstPercentile, fifthPercentile, tenthPercentile, fiftiethPercentile, threshold;
        int samples;
    };

    void LogTutorialBenchmarkResult(float firstPercentile, float fifthPercentile, float tenthPercentile,
                                    float fiftiethPercentile, float threshold, int samples) override {
        _last = Result{firstPercentile, fifthPercentile, tenthPercentile, fiftiethPercentile, threshold, samples};
    }
    const std::optional<Result>& lastResult() const { return _last; }

    static void Reflect(Engine::TypeBuilder<BenchmarkAnalytics>& t);

private:
    std::optional<Result> _last;
};

} // namespace Vellgate::Analytics
