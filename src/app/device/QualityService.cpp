/*
 * Holds the two graphics choices and pushes them to the engine. Quality selects a settings entry
 * and a render scale; frame rate selects the pacing and the physics step. The constructor decides
 * and applies both, and later setters change the field first and then reapply. A settings download
 * refreshes only the density target and the render scale, not the quality decision.
 */
#include "app/device/QualityService.h"

#include "app/device/CustomQualitySettingsData.h"
#include "app/device/IQualityOnlineSettings.h"
#include "app/device/IQualityPreferences.h"
#include "engine/loop/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"

namespace Vellgate::App::Device {

QualityService::QualityService(IQualityOnlineSettings& onlineSettings, IQualityPreferences& preferences,
                               const CustomQualitySettingsData& data, DevicePlatform platform)
    : _online(onlineSettings), _preferences(preferences), _data(data), _platform(platform),
      _startResolution(Engine::Screen::currentResolution()) {
    _downloaded = _online.downloaded().Subscribe([this] {
        _dpiTargetOverride = _online.lowQualityDPITargetOverride();
        ApplyRenderScale();
    });
    // The event covers only later arrivals, so the current target is read here, before
    // ApplyRenderScale uses it.
    _dpiTargetOverride = _online.lowQualityDPITargetOverride();
    _highQualityGraphics = DecideHighQuality();
    ApplyRenderScale();
    // Unlike quality, the frame rate consults neither an online override nor the benchmark.
    if (auto saved = _preferences.highFrameRate()) _highFrameRate = *saved;
    else if (_data.IsCurrentDeviceLowQuality()) _highFrameRate = false;
    else _highFrameRate = _data.defaultFrameRateSettings(_platform);
    ApplyFrameRate();
}

bool QualityService::DecideHighQuality() const {
    if (auto saved = _preferences.highQualityGraphics()) return *saved;
    // A weak device stops the search here, so neither the online override nor a benchmark result
    // can raise its quality; a saved choice still can.
    if (_data.IsCurrentDeviceLowQuality()) return false;
    if (auto online = _online.highQualityGraphicsDefaultOverride()) return *online;
    if (auto benchmark = _preferences.benchmarkResult()) return *benchmark;
    return _data.defaultHighQualitySettings(_platform);
}

void QualityService::setHighQualityGraphics(bool value) {
    _highQualityGraphics = value;
    _preferences.setHighQualityGraphics(value);
    ApplyRenderScale();
    // Published last, so listeners that read the settings or the render scale see the new values.
    _changed.Publish();
}

void QualityService::setHighFrameRate(bool value) {
    _highFrameRate = value;
    _preferences.setHighFrameRate(value);
    ApplyFrameRate();
}

// Used by the benchmark: a stored value would count as the player's choice and win every later
// DecideHighQuality.
void QualityService::SetHighQualityGraphicsWithoutSaving(bool value) {
    _highQualityGraphics = value;
    ApplyRenderScale();
    _changed.Publish();
}

// Picks up changed inputs, but does not publish highQualityGraphicsChanged.
void QualityService::UpdateHighQualityGraphicsValue() {
    _highQualityGraphics = DecideHighQuality();
    ApplyRenderScale();
}

const CustomQualitySettings& QualityService::currentQualitySettings() const {
    return _highQualityGraphics ? _data.highQualitySettings() : _data.lowQualitySettings();
}

void QualityService::ApplyRenderScale() {
    const float dpi = Engine::Screen::dpi();
    const int w = _startResolution.width;
    const int h = _startResolution.height;
    float scale = currentQualitySettings().fallbackRenderScale();
    const int target = _dpiTargetOverride ? *_dpiTargetOverride : LowQualityTargetDpi;
    // Only low quality on a screen denser than the target is scaled by density: 640 dpi against
    // 320 gives 0.5, so 1920x1080 becomes 960x540. High quality, or a density that is zero or
    // within the target, keeps the fallback scale.
    if (dpi > 0.0f && dpi > static_cast<float>(target) && !_highQualityGraphics)
        scale = static_cast<float>(target) / dpi;
    _renderScale.setValue(scale);
    Engine::Screen::SetResolution(static_cast<int>(scale * static_cast<float>(w)),
                                  static_cast<int>(scale * static_cast<float>(h)), true);
}

int QualityService::FrameRateFor(int refreshRate, bool highFrameRate) {
    const int r = refreshRate < 2 ? FallbackRefreshRate : refreshRate;
    // Integer halving: 75 Hz gives 37. At 2 Hz the result is still 1, so the division in
    // ApplyFrameRate never meets zero.
    return highFrameRate ? r : r / 2;
}

void QualityService::ApplyFrameRate() {
    const int f = FrameRateFor(Engine::Screen::currentResolution().refreshRate, _highFrameRate);
    if (_platform == DevicePlatform::IOS) Engine::QualitySettings::setTargetFrameRate(f);
    else Engine::QualitySettings::setVSyncCount(_highFrameRate ? 1 : 2);
    Engine::Time::setFixedDeltaTime(1.0f / static_cast<float>(f));
}

} // namespace Vellgate::App::Device
