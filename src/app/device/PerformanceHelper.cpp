/*
 * Run signals switch a tracking flag and clear the counters, while DoUpdate adds each tracked
 * frame to them. The text getters only format those counters, so their answers cover the time
 * since the last reset.
 */
#include "app/device/PerformanceHelper.h"

#include "app/device/IRunSignals.h"
#include "core/timing/StaticUpdater.h"
#include "engine/loop/Time.h"

#include <cmath>
#include <fmt/format.h>

namespace Vellgate::App::Device {

PerformanceHelper::PerformanceHelper(IRunSignals& runs, bool registerForUpdate) {
    // This handler alone can turn tracking on without clearing the counts.
    _state = runs.appStateChanged().Subscribe([this](bool isRun) { _tracking = isRun; });
    _created = runs.runCreated().Subscribe([this] { Reset(); });
    _revived = runs.characterRevived().Subscribe([this] { Reset(); });
    _started = runs.runStarted().Subscribe([this](bool) {
        _tracking = true;
        Reset();
    });
    _paused = runs.runPaused().Subscribe([this] { _tracking = false; });
    _resumed = runs.runResumed().Subscribe([this] {
        Reset();
        _tracking = true;
    });
    if (registerForUpdate) {
        Core::Timing::StaticUpdater::instance().RegisterForUpdate(this);
        _registered = true;
    }
}

PerformanceHelper::~PerformanceHelper() = default;

void PerformanceHelper::Reset() {
    _lagSpikes = 0;
    _counts.fill(0);
    _frames = 0;
}

void PerformanceHelper::DoUpdate(float dt) {
    if (!_tracking) return;
    if (dt > LagSpikeThreshold) {
        ++_lagSpikes;
        _lastLagSpike = Engine::Time::realtimeSinceStartup();
    }
    // The counts are cumulative: a 0.2 s frame raises the first five, and as the only frame it
    // makes rawFrameCounts return "1;1;1;1;1;1;0;0".
    for (std::size_t i = 0; i < thresholds.size(); ++i)
        if (dt > thresholds[i]) ++_counts[i];
    ++_frames;
}

// Reset leaves the time of the last spike alone, so this spans runs; before any spike it is the
// time since startup.
float PerformanceHelper::timeSinceLagSpike() const { return Engine::Time::realtimeSinceStartup() - _lastLagSpike; }

std::string PerformanceHelper::PercentText(int count, int frames) {
    if (frames <= 0) return "0.0";
    const float percent = static_cast<float>(count) * 100.0f / static_cast<float>(frames);
    // Rounding happens here, not in the formatter, to fix the tie rule: 1 of 16 frames is 6.25,
    // giving 62.5 tenths, then 62, so "6.2".
    const double tenths = std::nearbyint(static_cast<double>(percent) * 10.0); // ties to even
    return fmt::format("{:.1f}", tenths / 10.0);
}

std::string PerformanceHelper::rawFrameCounts() const {
    std::string text = std::to_string(_frames);
    for (int c : _counts)
        text += ";" + std::to_string(c);
    return text;
}

} // namespace Vellgate::App::Device
