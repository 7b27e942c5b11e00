#pragma once
// The two graphics options, high-quality graphics and high frame rate:
// decided when the player has not chosen (saved choice, weak device,
// online override, benchmark result, platform default, in that order for
// quality), and applied: the render resolution scaled down by screen
// density on low quality (always from the resolution at creation), the
// vertical sync or target frame rate, and the physics step 1 / f.
//
// Events: highQualityGraphicsChanged() after the quality setter and
// SetHighQualityGraphicsWithoutSaving; renderScale (observable) on every
// application of the render scale that changes it.
//
// A refresh rate below 2 Hz (0 or 1 reported by a broken display mode)
// is taken as 60 Hz, so the frame rate and physics step stay finite.

#include "app/device/DevicePlatform.h"
#include "core/values/EventVariable.h"
#include "engine/base/Subscription.h"
#include "engine/render/Resolution.h"

#include <optional>

namespace Vellgate::App::Device {

class CustomQualitySettingsData;
struct CustomQualitySettings;
class IQualityOnlineSettings;
class IQualityPreferences;

class QualityService {
public:
    static constexpr int LowQualityTargetDpi = 320;
    static constexpr int FallbackRefreshRate = 60;

    QualityService(IQualityOnlineSettings& onlineSettings, IQualityPreferences& preferences,
                   const CustomQualitySettingsData& data, DevicePlatform platform = DevicePlatform::Other);
    QualityService(const QualityService&) = delete;
    QualityService& operator=(const QualityService&) = delete;

    bool highQualityGraphics() const { return _highQualityGraphics; }
    void setHighQualityGraphics(bool value);
    bool highFrameRate() const { return _highFrameRate; }
    void setHighFrameRate(bool value);
    void SetHighQualityGraphicsWithoutSaving(bool value);
    void UpdateHighQualityGraphicsValue();
    const CustomQualitySettings& currentQualitySettings() const;
    const Core::Values::IEventVariable<float>& renderScale() const { return _renderScale; }
    Engine::Resolution startResolution() const { return _startResolution; }
    Engine::EventView<> highQualityGraphicsChanged() { return _changed.view(); }

    // The frame rate f the pacing rule gives for a refresh rate.
    static int FrameRateFor(int refreshRate, bool highFrameRate);

private:
    bool DecideHighQuality() const;
    void ApplyRenderScale();
    void ApplyFrameRate();

    IQualityOnlineSettings& _online;
    IQualityPreferences& _preferences;
    const CustomQualitySettingsData& _data;
    DevicePlatform _platform;
    Core::Values::EventVariable<float> _renderScale{-1.0f};
    Engine::Resolution _startResolution;
    std::optional<int> _dpiTargetOverride;
    bool _highQualityGraphics = true;
    bool _highFrameRate = true;
    Engine::Event<> _changed;
    Engine::Subscription _downloaded;
};

} // namespace Vellgate::App::Device
