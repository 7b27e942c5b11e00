/*
 * Formats one benchmark result as text parameters and logs it as a single event, keeping the raw
 * numbers for later reading.
 */
#include "analytics/BenchmarkAnalytics.h"

#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void BenchmarkAnalytics::LogTutorialBenchmarkResult(float firstPercentile, float fifthPercentile, float tenthPercentile,
                                                    float fiftiethPercentile, float threshold, int samples) {
    // Stored before the event is logged, at full precision, and replaces any earlier result; until
    // the first call lastResult is empty.
    _last = Result{firstPercentile, fifthPercentile, tenthPercentile, fiftiethPercentile, threshold, samples};
    // Keeps one decimal even for whole values: 60 becomes "60.0" and 29.97 becomes "30.0".
    const auto oneDecimal = [](float value) { return Engine::Format("{0:0.0}", static_cast<double>(value)); };
    const AnalyticsParameters parameters{
        {"1stPercentiles", oneDecimal(firstPercentile)},
        {"5thPercentiles", oneDecimal(fifthPercentile)},
        {"10thPercentiles", oneDecimal(tenthPercentile)},
        {"50thPercentiles", oneDecimal(fiftiethPercentile)},
        {"Threshold", oneDecimal(threshold)},
        {"FrameCount", std::to_string(samples)},
    };
    LogEvent(EventIDTutorialBenchmarkResult, parameters);
}

void BenchmarkAnalytics::Reflect(Engine::TypeBuilder<BenchmarkAnalytics>& t) {
    t.Name("BenchmarkAnalytics").Implements<IBenchmarkAnalytics>();
}

} // namespace Vellgate::Analytics
