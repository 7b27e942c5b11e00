#pragma once
// Designer data of graphics quality: the per-platform defaults of the two
// options and the settings of each quality. No device list is kept, so
// IsCurrentDeviceLowQuality always answers false.

#include "app/device/CustomQualitySettings.h"
#include "app/device/DevicePlatform.h"

namespace Vellgate::App::Device {

class CustomQualitySettingsData {
public:
    bool _isIOSDefaultSettingHigh = true;
    bool _isAndroidDefaultSettingHigh = true;
    bool _isIOSDefaultFrameRateHigh = true;
    bool _isAndroidDefaultFrameRateHigh = true;
    CustomQualitySettings _highQualitySettings;
    CustomQualitySettings _lowQualitySettings;

    const CustomQualitySettings& highQualitySettings() const { return _highQualitySettings; }
    const CustomQualitySettings& lowQualitySettings() const { return _lowQualitySettings; }
    bool IsCurrentDeviceLowQuality() const { return false; }
    // The platform's default; true on platforms other than iOS and Android.
    bool defaultHighQualitySettings(DevicePlatform platform) const;
    bool defaultFrameRateSettings(DevicePlatform platform) const;

    static void Reflect(Engine::TypeBuilder<CustomQualitySettingsData>& t);
};

} // namespace Vellgate::App::Device
