#include "app/device/OnlineQualitySettings.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"

namespace Vellgate::App::Device {

OnlineQualitySettings::OnlineQualitySettings(std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> settings)
    : _settings(std::move(settings)) {
    if (!_settings) throw Engine::ArgumentNullError("settings");
}

Engine::EventView<> OnlineQualitySettings::downloaded() { return _settings->downloaded(); }

void OnlineQualitySettings::Reflect(Engine::TypeBuilder<OnlineQualitySettings>& t) {
    t.Name("OnlineQualitySettings").Implements<IQualityOnlineSettings>();
}

} // namespace Vellgate::App::Device
