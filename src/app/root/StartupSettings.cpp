/*
 * Fills in the built-in start-up values and can point them at another backend. Defaults takes the
 * two folders from the environment and the rest from constants; UseBackend then changes such a
 * record in place, adding to its host list.
 */
#include "app/root/StartupSettings.h"

#include "online/BackendHosts.h"

#include <algorithm>
#include <cstdlib>

namespace Vellgate::App::Root {

namespace {

// An empty variable counts as unset. With XDG_CACHE_HOME=/tmp/c the cache folder is
// /tmp/c/vellgate; without it, HOME=/home/u gives /home/u/.cache/vellgate.
std::filesystem::path XdgFolder(const char* variable, const char* fallback) {
    if (const char* value = std::getenv(variable); value && *value) return std::filesystem::path(value) / "vellgate";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / fallback / "vellgate";
    // Relative to the working directory, and the same for both callers: with no variable set, data
    // and cache share one folder.
    return std::filesystem::path(".vellgate");
}

} // namespace

StartupSettings StartupSettings::Defaults() {
    StartupSettings settings;
    settings.dataFolder = XdgFolder("XDG_DATA_HOME", ".local/share");
    settings.cacheFolder = XdgFolder("XDG_CACHE_HOME", ".cache");
    settings.onlineSettingsBaseUrl = "https://settings.vellgate.example/v1/";
    settings.backendHosts = {"settings.vellgate.example", "account.vellgate.example", "codes.vellgate.example"};
    settings.defaultAuthUrl = "https://account.vellgate.example/v1/";
    settings.defaultPromoCodeUrl = "https://codes.vellgate.example/v1/";
    settings.backendDomainSuffix = ".vellgate.example";
    settings.defaultNtpServer = "pool.ntp.org";
    settings.defaultSupportUrl = "https://support.vellgate.example/";
    settings.defaultPrivacyUrl = "https://vellgate.example/privacy";
    settings.defaultPromoCodeHelpUrl = "https://support.vellgate.example/codes";
    settings.defaultStoreUrl = "https://store.vellgate.example/app/vellgate";
    settings.defaultVersionLookupUrl = "https://store.vellgate.example/lookup";
    settings.applicationVersion = "1.0.0";
    return settings;
}

void StartupSettings::UseBackend(const std::string& baseUrl) {
    onlineSettingsBaseUrl = baseUrl;
    // A backend that speaks https also serves the account and the codes;
    // those carry credentials, so a plain-http one keeps the built-in ones.
    if (baseUrl.rfind("https://", 0) == 0) {
        defaultAuthUrl = baseUrl;
        defaultPromoCodeUrl = baseUrl;
    }
    // The earlier hosts stay in the list. Using the same address twice adds its host once, and an
    // address that yields no host adds nothing.
    std::string host = Online::BackendHosts::HostOf(baseUrl);
    if (!host.empty() && std::find(backendHosts.begin(), backendHosts.end(), host) == backendHosts.end())
        backendHosts.push_back(host);
}

} // namespace Vellgate::App::Root
