#pragma once
// The built-in addresses that new settings records start with (a fresh
// install without network uses them). The composition root sets them once
// from its start-up settings before anything builds a record; until then
// they are empty.

#include <string>

namespace Vellgate::Online {

struct SettingsDefaults {
    std::string ntpServer;
    std::string supportUrl;
    std::string privacyUrl;
    std::string authUrl;
    std::string promoCodeBaseUrl;
    std::string promoCodeHelpUrl;
    std::string storeUrl;
    std::string inAppUpdateUrlIOS;

    static const SettingsDefaults& Current();
    static void Set(SettingsDefaults defaults);
};

} // namespace Vellgate::Online
