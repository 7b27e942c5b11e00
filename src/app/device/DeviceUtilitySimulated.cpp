#include "app/device/DeviceUtilitySimulated.h"

#include "engine/reflect/TypeBuilder.h"

#include <chrono>

namespace Vellgate::App::Device {

DeviceUtilitySimulated::DeviceUtilitySimulated(Engine::CultureInfo culture,
                                               std::function<void(const std::string&)> clipboard)
    : _culture(std::move(culture)), _clipboard(std::move(clipboard)) {}

void DeviceUtilitySimulated::SetDeviceClipBoard(const std::string& text) {
    _clipboardText = text;
    if (_clipboard) _clipboard(text);
}

Engine::TimeSpan DeviceUtilitySimulated::GetUptime() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return Engine::TimeSpan::FromSeconds(std::chrono::duration<double>(now).count());
}

std::string DeviceUtilitySimulated::GetLocale() {
    if (_culture.isInvariant()) return "en-US";
    const std::string& name = _culture.name();
    if (name.size() == 5 && name[2] == '-') return name;
    const std::string language = _culture.twoLetterIsoLanguageName();
    if (language.size() == 2) return language;
    return "en-US";
}

std::string DeviceUtilitySimulated::GetUnfilteredLocale() {
    return _culture.isInvariant() ? std::string("en-US") : _culture.name();
}

void DeviceUtilitySimulated::Reflect(Engine::TypeBuilder<DeviceUtilitySimulated>& t) { t.Name("DeviceUtilitySimulated").Implements<IDeviceUtility>().Implements<Core::App::IDeviceLocaleProvider>(); }

} // namespace Vellgate::App::Device
