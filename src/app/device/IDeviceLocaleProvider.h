#pragma once
// The device's locale for localization and the client-information headers.

#include <string>

namespace Vellgate::App::Device {

class IDeviceLocaleProvider {
public:
    virtual ~IDeviceLocaleProvider() = default;
    virtual std::string GetLocale() = 0;
    virtual std::string GetUnfilteredLocale() = 0;
};

} // namespace Vellgate::App::Device
