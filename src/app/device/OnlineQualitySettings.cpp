/*
 * Translates the online settings record into the optional values that the quality service and its
 * benchmark ask for. Each getter goes back to the record and copies a plain value out, so nothing
 * here has to be refreshed when new settings arrive.
 */
#include "app/device/OnlineQualitySettings.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"

namespace Vellgate::App::Device {

OnlineQualitySettings::OnlineQualitySettings(std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> settings)
    : _settings(std::move(settings)) {
    // The member is tested because the parameter has already been moved from. The getters
    // dereference it without checking.
    if (!_settings) throw Engine::ArgumentNullError("settings");
}

std::optional<bool> OnlineQualitySettings::highQualityGraphicsDefaultOverride() const {
    const auto& quality = _settings->data().qualitySettingsData;
    return quality ? quality->highQualityGraphicsDefaultOverride : std::nullopt;
}

std::optional<int> OnlineQualitySettings::lowQualityDPITargetOverride() const {
    const auto& quality = _settings->data().qualitySettingsData;
    // The section can be present without a target. Either gap makes QualityService use its own
    // LowQualityTargetDpi.
    if (!quality || !quality->lowQualityDPITargetOverride) return std::nullopt;
    return static_cast<int>(*quality->lowQualityDPITargetOverride);
}

std::optional<float> OnlineQualitySettings::fpsThresholdOverride() const {
    const auto& benchmark = _settings->data().qualityPerformanceBenchmarkSettings;
    // With no section, QualityPerformanceService::Evaluate falls back to HighQualityFpsThreshold.
    return benchmark ? std::optional<float>(benchmark->fpsThresholdOverride) : std::nullopt;
}

bool OnlineQualitySettings::killSwitch() const {
    const auto& benchmark = _settings->data().qualityPerformanceBenchmarkSettings;
    return benchmark && benchmark->killSwitch;
}

Engine::EventView<> OnlineQualitySettings::downloaded() { return _settings->downloaded(); }

void OnlineQualitySettings::Reflect(Engine::TypeBuilder<OnlineQualitySettings>& t) {
    t.Name("OnlineQualitySettings").Implements<IQualityOnlineSettings>();
}

} // namespace Vellgate::App::Device
