#include "app/device/DeviceUtilitySimulated.h"

#include "engine/platform/MachineClock.h"
#include "engine/reflect/TypeBuilder.h"

#include <fstream>

namespace Vellgate::App::Device {

DeviceUtilitySimulated::DeviceUtilitySimulated(Engine::CultureInfo culture,
                                               std::function<void(const std::string&)> clipboard,
                                               std::shared_ptr<Engine::IClock> clock, std::string bootId)
    : _culture(std::move(culture)), _clipboard(std::move(clipboard)), _clock(std::move(clock)),
      _bootId(std::move(bootId)) {
    if (!_clock) _clock = std::make_shared<Engine::MachineClock>();
}

std::string DeviceUtilitySimulated::ReadBootId() {
    std::ifstream file("/proc/sys/kernel/random/boot_id");
    std::string id;
    if (!file || !std::getline(file, id)) return {};
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r' || id.back() == ' '))
        id.pop_back();
    return id;
}

void DeviceUtilitySimulated::SetDeviceClipBoard(const std::string& text) {
    _clipboardText = text;
    if (_clipboard) _clipboard(text);
}

Engine::TimeSpan DeviceUtilitySimulated::GetUptime() { return _clock->uptime(); }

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

void DeviceUtilitySimulated::Reflect(Engine::TypeBuilder<DeviceUtilitySimulated>& t) {
    t.Name("DeviceUtilitySimulated")
        .Implements<Core::App::IDeviceUtility>()
        .Implements<Core::App::IDeviceLocaleProvider>();
}

} // namespace Vellgate::App::Device
