#pragma once
// What the platform says about the device's advertising identifier: the
// identifier (none when unknown or all zeros) and whether the user asked
// to limit ad tracking.

#include <optional>
#include <string>

namespace Vellgate::Core::Util {

class AdvertisingInfo {
public:
    std::optional<std::string> advertisingId;
    bool limitAdTrackingEnabled = false;
};

} // namespace Vellgate::Core::Util
