/*
 * A tutorial run start forces high quality and starts a routine that collects frame durations; the
 * run's end stops it and turns the samples into a verdict. The _running flag ties the handlers
 * together: pause, resume, end and quit do nothing unless a benchmark is active. The verdict goes
 * to the quality service, the preferences and the analytics.
 */
#include "app/device/QualityPerformanceService.h"

#include "app/device/CustomQualitySettingsData.h"
#include "app/device/IBenchmarkAnalytics.h"
#include "app/device/IQualityOnlineSettings.h"
#include "app/device/IQualityPreferences.h"
#include "app/device/IRunSignals.h"
#include "app/device/QualityService.h"
#include "core/app/RoutineUtil.h"
#include "engine/loop/Time.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Vellgate::App::Device {

QualityPerformanceService::QualityPerformanceService(QualityService& quality, IQualityOnlineSettings& onlineSettings,
                                                     IQualityPreferences& preferences,
                                                     const CustomQualitySettingsData& data,
                                                     IBenchmarkAnalytics& analytics, IRunSignals& runs)
    : _quality(quality), _online(onlineSettings), _preferences(preferences), _data(data), _analytics(analytics) {
    _started = runs.runStarted().Subscribe([this](bool tutorial) { OnRunStarted(tutorial); });
    _ended = runs.runEnded().Subscribe([this] { OnRunEnded(); });
    _pausedSub = runs.runPaused().Subscribe([this] {
        if (_running) _paused = true;
    });
    _resumed = runs.runResumed().Subscribe([this] {
        if (_running) _paused = false;
    });
}

// The routine works on this object's members, so it must not be resumed once they are gone.
QualityPerformanceService::~QualityPerformanceService() { StopRoutine(); }

void QualityPerformanceService::OnRunStarted(bool isTutorialLevel) {
    // The kill switch is read only here; switching it on later does not stop a benchmark already
    // under way.
    if (_online.killSwitch() || !isTutorialLevel) return;
    StopRoutine();
    // Must be read before the next line overwrites it; Evaluate may need to put it back.
    _previousHighQuality = _quality.highQualityGraphics();
    _quality.SetHighQualityGraphicsWithoutSaving(true);
    _paused = false;
    _samples.clear();
    _samples.reserve(4000);
    _running = true;
    _routine = Core::App::RoutineUtil::StartRoutine(Benchmark());
}

// Paused frames still yield but neither count as skipped nor add a sample. The second loop has no
// exit, so the routine runs until StopRoutine ends it.
Engine::Routine QualityPerformanceService::Benchmark() {
    int skipped = 0;
    for (;;) {
        if (!_paused) ++skipped;
        if (skipped >= NumberOfFramesToSkip) break;
        co_yield nullptr;
    }
    for (;;) {
        if (!_paused) _samples.push_back(Engine::Time::unscaledDeltaTime());
        co_yield nullptr;
    }
}

void QualityPerformanceService::StopRoutine() {
    if (_running) Core::App::RoutineUtil::StopRoutine(_routine);
    _routine = {};
    _running = false;
}

void QualityPerformanceService::OnRunEnded() {
    if (!_running) return;
    // Stopping clears _running but keeps the samples, which Evaluate needs; they are cleared only
    // afterwards.
    StopRoutine();
    Evaluate();
    _paused = false;
    _samples.clear();
}

void QualityPerformanceService::QuitBenchmark() {
    if (!_running) return;
    StopRoutine();
    _samples.clear();
    _paused = false;
}

int QualityPerformanceService::PercentileIndex(int n, float fraction) {
    const float product = static_cast<float>(n) * fraction;
    // With a fraction of 0.5, n = 5 gives 2.5 and index 2, while n = 7 gives 3.5 and index 4.
    return static_cast<int>(std::nearbyint(product)); // the default rounding mode: ties to even
}

QualityPerformanceService::Result QualityPerformanceService::Analyze(std::vector<float> samples, float threshold) {
    // Longest frames come first, so a small index means a slow frame. With 200 samples the indices
    // are 2, 10, 20 and 100; if the third longest frame took 0.025 s, fps1 is about 40 and misses
    // a threshold of 50.
    std::sort(samples.begin(), samples.end(), std::greater<float>());
    const int n = static_cast<int>(samples.size());
    Result r{};
    // A single sample rounds every index to 0; larger lists keep the
    // indices below n by the fractions, but stay safe on any n.
    auto at = [&](int i) { return 1.0f / samples[static_cast<std::size_t>(std::clamp(i, 0, n - 1))]; };
    r.i1 = PercentileIndex(n, 0.01f);
    r.i5 = PercentileIndex(n, 0.05f);
    r.i10 = PercentileIndex(n, 0.1f);
    r.i50 = PercentileIndex(n, 0.5f);
    r.fps1 = at(r.i1);
    r.fps5 = at(r.i5);
    r.fps10 = at(r.i10);
    r.fps50 = at(r.i50);
    // A frame rate equal to the threshold passes.
    r.passed = threshold <= r.fps1;
    return r;
}

void QualityPerformanceService::Evaluate() {
    const std::optional<float> online = _online.fpsThresholdOverride();
    const float threshold = online ? *online : HighQualityFpsThreshold;
    // Analyze needs at least one sample, since clamping to n - 1 has no valid range for n = 0.
    if (_samples.empty()) {
        _quality.SetHighQualityGraphicsWithoutSaving(_previousHighQuality);
        return;
    }
    const Result r = Analyze(_samples, threshold);
    // A low-quality device gets its earlier choice back whatever the outcome, yet the result is
    // still stored and reported.
    _quality.SetHighQualityGraphicsWithoutSaving(_data.IsCurrentDeviceLowQuality() ? _previousHighQuality : r.passed);
    _preferences.setBenchmarkResult(r.passed);
    _analytics.LogTutorialBenchmarkResult(r.fps1, r.fps5, r.fps10, r.fps50, threshold,
                                          static_cast<int>(_samples.size()));
}

} // namespace Vellgate::App::Device
