#pragma once
// What quality and its benchmark read of the downloaded online settings:
// the record's qualitySettingsData overrides and its
// qualityPerformanceBenchmarkSettings threshold and kill switch, read
// afresh on every call (a section the record lacks gives no override and
// the switch off); the downloaded event is the online settings' own.
//
// Events: downloaded() when a new set of settings has arrived.

#include "app/device/IQualityOnlineSettings.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Online {
template <class T>
class IOnlineSettings;
struct SettingsData;
} // namespace Vellgate::Online

namespace Vellgate::App::Device {

class OnlineQualitySettings final : public IQualityOnlineSettings {
public:
    explicit OnlineQualitySettings(std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> settings);

    std::optional<bool> highQualityGraphicsDefaultOverride() const override;
    std::optional<int> lowQualityDPITargetOverride() const override;
    std::optional<float> fpsThresholdOverride() const override;
    bool killSwitch() const override;
    Engine::EventView<> downloaded() override;

    static void Reflect(Engine::TypeBuilder<OnlineQualitySettings>& t);

private:
    std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> _settings;
};

} // namespace Vellgate::App::Device
