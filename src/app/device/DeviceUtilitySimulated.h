#pragma once
// The device utility of desktop and headless builds: "PC", "Unknown"
// figures, API level 28, the uptime of the device clock it is given (the
// machine's boot clock by default) and the boot id it is given (on Linux
// the kernel's, ReadBootId; empty where there is none), and the locale from
// the culture it is given. The clipboard
// goes to the sink it is given (the window's clipboard when there is one);
// without a sink the text is only kept (clipboardText).
//
// Locale rule: the invariant culture gives "en-US"; a name of 5 characters
// with '-' at index 2 is taken whole; otherwise the two-letter language if
// it has two letters; otherwise "en-US". The unfiltered locale is the full
// name ("en-US" for the invariant culture).

#include "core/app/IDeviceLocaleProvider.h"
#include "core/app/IDeviceUtility.h"
#include "engine/platform/CultureInfo.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class IClock;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::App::Device {

class DeviceUtilitySimulated final : public Core::App::IDeviceUtility, public Core::App::IDeviceLocaleProvider {
public:
    static constexpr int SimulatedAndroidApiLevel = 28;

    explicit DeviceUtilitySimulated(Engine::CultureInfo culture = {},
                                    std::function<void(const std::string&)> clipboard = {},
                                    std::shared_ptr<Engine::IClock> clock = nullptr, std::string bootId = {});
    // The kernel's id of this boot, or empty when the system has none.
    static std::string ReadBootId();

    void SetDeviceClipBoard(const std::string& text) override;
    std::string GetDeviceType() override { return "PC"; }
    std::string GetFreeDeviceMemory() override { return "Unknown"; }
    std::string GetUsedApplicationMemory() override { return "Unknown"; }
    std::string GetTotalDiskSpace() override { return "Unknown"; }
    std::string GetFreeDiskSpace() override { return "Unknown"; }
    Engine::TimeSpan GetUptime() override;
    std::string GetBootId() override { return _bootId; }
    int GetAndroidAPILevel() override { return SimulatedAndroidApiLevel; }
    std::string GetLocale() override;
    std::string GetUnfilteredLocale() override;

    const std::string& clipboardText() const { return _clipboardText; }

    static void Reflect(Engine::TypeBuilder<DeviceUtilitySimulated>& t);

private:
    Engine::CultureInfo _culture;
    std::function<void(const std::string&)> _clipboard;
    std::string _clipboardText;
    std::shared_ptr<Engine::IClock> _clock;
    std::string _bootId;
};

} // namespace Vellgate::App::Device
