/*
 * Pairs each header with its exact name as a compile-time constant; HalvexWebClient takes the
 * names from here both when it builds its fixed headers and when it stamps a request.
 */
#pragma once
// The names of the client-information headers of backend requests.

namespace Vellgate::Online {

class HalvexHeader {
public:
    HalvexHeader() = delete;
    static constexpr const char* AppIdentifier = "Halvex-App-Identifier";
    static constexpr const char* AppVersion = "Halvex-App-Version";
    static constexpr const char* DeviceLanguage = "Halvex-Device-Language";
    static constexpr const char* DeviceCountry = "Halvex-Device-Country";
    static constexpr const char* PlatformIdentifier = "Halvex-Platform-Identifier";
    // Sent together with OsVersion or not at all: without an operating system id the client leaves
    // out both.
    static constexpr const char* OsIdentifier = "Halvex-Os-Identifier";
    static constexpr const char* OsVersion = "Halvex-Os-Version";
    static constexpr const char* DeviceModel = "Halvex-Device-Model";
    static constexpr const char* DeviceTime = "Halvex-Device-Time";
    // The value is the tags joined by commas, such as "a,b".
    static constexpr const char* Tags = "Halvex-Tags";
    static constexpr const char* DeviceId = "Halvex-Device-Id";
    // Request option: send deviceId in "Halvex-Device-Id" (default false).
    static constexpr const char* SendHalvexDeviceIdOption = "SendHalvexDeviceId";
};

} // namespace Vellgate::Online
