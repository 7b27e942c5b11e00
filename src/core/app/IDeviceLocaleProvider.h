#pragma once
// The device's locale for localization and the client-information headers.
// It lives below the features so that the text service and the online
// clients can ask for it; the device utilities of app/device implement it.
//
// GetLocale: the code filtered to "language" or "language-REGION";
// GetUnfilteredLocale: the code as the platform gives it.

#include <string>

namespace Vellgate::Core::App {

class IDeviceLocaleProvider {
public:
    virtual ~IDeviceLocaleProvider() = default;
    virtual std::string GetLocale() = 0;
    virtual std::string GetUnfilteredLocale() = 0;
};

} // namespace Vellgate::Core::App
