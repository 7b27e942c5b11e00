#include "app/device/CustomQualitySettingsData.h"

namespace Vellgate::App::Device {

void CustomQualitySettings::Reflect(Engine::TypeBuilder<CustomQualitySettings>& t) {
    t.Name("CustomQualitySettings")
        .Field("_renderDistance", &CustomQualitySettings::_renderDistance)
        .Field("_colorCorrection", &CustomQualitySettings::_colorCorrection)
        .Field("_fallbackRenderScale", &CustomQualitySettings::_fallbackRenderScale);
}

bool CustomQualitySettingsData::defaultHighQualitySettings(DevicePlatform platform) const {
    switch (platform) {
    case DevicePlatform::IOS:
        return _isIOSDefaultSettingHigh;
    case DevicePlatform::Android:
        return _isAndroidDefaultSettingHigh;
    default:
        return true;
    }
}

bool CustomQualitySettingsData::defaultFrameRateSettings(DevicePlatform platform) const {
    switch (platform) {
    case DevicePlatform::IOS:
        return _isIOSDefaultFrameRateHigh;
    case DevicePlatform::Android:
        return _isAndroidDefaultFrameRateHigh;
    default:
        return true;
    }
}

void CustomQualitySettingsData::Reflect(Engine::TypeBuilder<CustomQualitySettingsData>& t) {
    t.Name("CustomQualitySettingsData")
        .Field("_isIOSDefaultSettingHigh", &CustomQualitySettingsData::_isIOSDefaultSettingHigh)
        .Field("_isAndroidDefaultSettingHigh", &CustomQualitySettingsData::_isAndroidDefaultSettingHigh)
        .Field("_isIOSDefaultFrameRateHigh", &CustomQualitySettingsData::_isIOSDefaultFrameRateHigh)
        .Field("_isAndroidDefaultFrameRateHigh", &CustomQualitySettingsData::_isAndroidDefaultFrameRateHigh)
        .Field("_highQualitySettings", &CustomQualitySettingsData::_highQualitySettings)
        .Field("_lowQualitySettings", &CustomQualitySettingsData::_lowQualitySettings);
}

} // namespace Vellgate::App::Device
