#pragma once
// What the platform tells about the device: model, operating system, memory,
// processors and the user's culture. A plain record: FromSystem reads the
// figures of the machine the headless build runs on, and tests fill one in
// by hand. Figures the OS does not give stay at their defaults ("Unknown",
// 0); reading never fails.

#include "engine/platform/CultureInfo.h"

#include <string>

namespace Engine {

struct DeviceInfo {
    std::string deviceModel = "Unknown";
    // "Desktop" for the headless and window builds; phones report "Handheld".
    std::string deviceType = "Desktop";
    // Family name, e.g. "Linux".
    std::string operatingSystem = "Unknown";
    std::string operatingSystemVersion;
    // The graphics device and the name of the graphics interface it is
    // driven through; the headless build draws with the null back end.
    std::string graphicsDeviceName;
    std::string graphicsApi;
    // Megabytes of physical memory.
    int systemMemorySize = 0;
    int processorCount = 1;
    CultureInfo culture;

    // culture's two-letter language and region, or "" when it names none.
    std::string language() const { return culture.isInvariant() ? std::string() : culture.twoLetterIsoLanguageName(); }
    std::string country() const { return culture.regionName(); }
    // The operating system's family and version in one text ("Linux 6.1.0").
    std::string operatingSystemDescription() const {
        return operatingSystemVersion.empty() ? operatingSystem : operatingSystem + " " + operatingSystemVersion;
    }

    // The figures of this machine; the culture from LC_ALL, LC_MESSAGES or LANG.
    static DeviceInfo FromSystem();
};

} // namespace Engine
