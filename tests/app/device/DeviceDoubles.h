/*
 * Stands in for what the device services read and write, so that a test controls their input. A
 * test sets public fields, which the getters return as they are at the moment of the call, and
 * publishes on public events, of which the services see just the view. What the services write
 * back lands in the same fields or in a list of calls, where the test reads it.
 */
#pragma once
// Doubles of the preferences, online settings and run signals the device
// services take.

#include "app/device/IBenchmarkAnalytics.h"
#include "app/device/IQualityOnlineSettings.h"
#include "app/device/IQualityPreferences.h"
#include "app/device/IRunSignals.h"

#include <optional>
#include <vector>

namespace DeviceTest {

using namespace Vellgate::App::Device;

// An empty optional means that nothing is stored. The setters share one counter, which goes up on
// every call, even for an unchanged or empty value, so a test can show that nothing was written.
struct Prefs : IQualityPreferences {
    std::optional<bool> hq, hfr, bench;
    int saves = 0;
    std::optional<bool> highQualityGraphics() const override { return hq; }
    void setHighQualityGraphics(std::optional<bool> v) override {
        hq = v;
        ++saves;
    }
    std::optional<bool> highFrameRate() const override { return hfr; }
    void setHighFrameRate(std::optional<bool> v) override {
        hfr = v;
        ++saves;
    }
    std::optional<bool> benchmarkResult() const override { return bench; }
    void setBenchmarkResult(std::optional<bool> v) override {
        bench = v;
        ++saves;
    }
};

struct Online : IQualityOnlineSettings {
    std::optional<bool> hqOverride;
    std::optional<int> dpiOverride;
    std::optional<float> fps = 50.0f;
    bool kill = false;
    // Changing a field raises nothing: a service that reacts to a download hears of new values
    // once the test publishes this event itself.
    Engine::Event<> downloadedEvent;
    std::optional<bool> highQualityGraphicsDefaultOverride() const override { return hqOverride; }
    std::optional<int> lowQualityDPITargetOverride() const override { return dpiOverride; }
    std::optional<float> fpsThresholdOverride() const override { return fps; }
    bool killSwitch() const override { return kill; }
    Engine::EventView<> downloaded() override { return downloadedEvent.view(); }
};

struct Runs : IRunSignals {
    Engine::Event<> created, paused, resumed, ended, revived;
    Engine::Event<bool> started, state;
    Engine::EventView<> runCreated() override { return created.view(); }
    Engine::EventView<bool> runStarted() override { return started.view(); }
    Engine::EventView<> runPaused() override { return paused.view(); }
    Engine::EventView<> runResumed() override { return resumed.view(); }
    Engine::EventView<> runEnded() override { return ended.view(); }
    Engine::EventView<> characterRevived() override { return revived.view(); }
    Engine::EventView<bool> appStateChanged() override { return state.view(); }
};

struct Analytics : IBenchmarkAnalytics {
    struct Call {
        float p1, p5, p10, p50, threshold;
        int n;
    };
    std::vector<Call> calls;
    void LogTutorialBenchmarkResult(float a, float b, float c, float d, float t, int n) override {
        calls.push_back({a, b, c, d, t, n});
    }
};

} // namespace DeviceTest
