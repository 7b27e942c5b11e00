/*
 * Fills the record source by source, replacing a default only where the system gives a usable
 * figure, while the graphics fields are fixed text.
 */
#include "engine/platform/DeviceInfo.h"

#include <cstdlib>
#include <fstream>
#include <sys/utsname.h>
#include <thread>
#include <unistd.h>

namespace Engine {

namespace {

std::string Trimmed(std::string text) {
    const auto end = text.find_last_not_of(" \t\r\n");
    // Blank text gives npos and is erased from 0; "Box \n" has its last kept character at 2 and is
    // erased from 3.
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

std::string LocaleFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset, so the next one is tried.
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

} // namespace

DeviceInfo DeviceInfo::FromSystem() {
    DeviceInfo info;
    utsname names{};
    if (::uname(&names) == 0) {
        info.operatingSystem = names.sysname;
        info.operatingSystemVersion = names.release;
        info.deviceModel = names.machine;
    }
    std::ifstream product("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    // Must follow uname, because a non-blank product name replaces the machine type stored above.
    if (product && std::getline(product, model) && !Trimmed(model).empty()) {
        info.deviceModel = Trimmed(model);
    }
    info.graphicsDeviceName = "Null Device";
    info.graphicsApi = "Null";
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0) {
        // Widened before multiplying, since long can be 32 bits: 2097152 pages of 4096 bytes make
        // 8192 megabytes.
        info.systemMemorySize = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    }
    const unsigned processors = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is unknown.
    info.processorCount = processors > 0 ? static_cast<int>(processors) : 1;
    info.culture = CultureInfo::FromPosixLocale(LocaleFromEnvironment());
    return info;
}

} // namespace Engine
