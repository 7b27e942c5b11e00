#pragma once
// The one anonymous user id of the analytics layer. With an advertising
// identifier available and ad tracking not limited by the user, it is the
// salted SHA-256 of the identifier (64 lower-case hexadecimal digits), the
// same on every call; otherwise it is "HALVEX-" and a new random GUID from
// the OS random source, different on every call (the analytics layer keeps
// the first id it receives).
//
// TryGetUserId answers through AdvertisingInfoHelper, so its callback runs
// on the main thread from AdvertisingInfoHelper::Poll; it is never given
// an empty id. GenerateHalvexId throws IOError if the OS random source
// fails; nothing else throws.

#include <functional>
#include <string>
#include <string_view>

namespace Vellgate::Core::Util {

class AnalyticsUtil {
public:
    static constexpr std::string_view HalvexIdPrefix = "HALVEX-";

    static void TryGetUserId(std::function<void(const std::string&)> onComplete);
    static std::string GenerateHalvexId();
    static std::string HashUserId(std::string_view advertisingID);
};

} // namespace Vellgate::Core::Util
