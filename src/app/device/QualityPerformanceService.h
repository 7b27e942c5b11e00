#pragma once
// Measures the frame rate of the tutorial run with high-quality graphics
// forced on (not saved) and decides from the first-percentile frame rate
// whether high quality stays: the result is set without saving, stored as
// the "benchmarkResult" preference and reported to the benchmark analytics.
// The first 100 unpaused frames are skipped; then every unpaused frame's
// unscaled duration is sampled until the run ends. The online kill switch
// turns it off; QuitBenchmark ends it without a result.
//
// A run that ends before any frame was sampled decides nothing and saves
// nothing, and the graphics choice in force before the benchmark is put
// back (high quality is not left forced on).

#include "app/device/IBenchmarkAnalytics.h"
#include "app/device/IQualityPerformanceService.h"
#include "engine/base/Subscription.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <vector>

namespace Vellgate::App::Device {

class CustomQualitySettingsData;
class IQualityOnlineSettings;
class IQualityPreferences;
class IRunSignals;
class QualityService;

class QualityPerformanceService final : public IQualityPerformanceService {
public:
    static constexpr int NumberOfFramesToSkip = 100;
    static constexpr float HighQualityFpsThreshold = 50.0f;

    struct Result {
        int i1, i5, i10, i50;
        float fps1, fps5, fps10, fps50;
        bool passed;
    };

    QualityPerformanceService(QualityService& quality, IQualityOnlineSettings& onlineSettings,
                              IQualityPreferences& preferences, const CustomQualitySettingsData& data,
                              IBenchmarkAnalytics& analytics, IRunSignals& runs);
    ~QualityPerformanceService() override;

    void QuitBenchmark() override;
    bool isRunning() const { return _running; }
    const std::vector<float>& samples() const { return _samples; }

    // round(n x fraction) in single precision, ties to even.
    static int PercentileIndex(int n, float fraction);
    // The rule on its own; samples need not be sorted. n must be > 0.
    static Result Analyze(std::vector<float> samples, float threshold);

private:
    void OnRunStarted(bool isTutorialLevel);
    void OnRunEnded();
    void StopRoutine();
    void Evaluate();
    Engine::Routine Benchmark();

    QualityService& _quality;
    IQualityOnlineSettings& _online;
    IQualityPreferences& _preferences;
    const CustomQualitySettingsData& _data;
    IBenchmarkAnalytics& _analytics;
    Engine::RoutineHandle _routine;
    bool _running = false;
    std::vector<float> _samples;
    bool _previousHighQuality = true;
    bool _paused = false;
    Engine::Subscription _started, _ended, _pausedSub, _resumed;
};

} // namespace Vellgate::App::Device
