#pragma once
// When the menu asks for fresh settings, and how a chosen settings set is
// taken into use.
//
// UpdateOnlineSettingsIfNecessary (on resume and when the main screen is
// shown): nothing while a download runs; otherwise DownloadIfExpiredAsync
// when no download succeeded yet this run, or the last one is at least
// refreshSeconds old (clamped to 60..86400 seconds; a value that is not a
// finite number counts as 60). True when it asked.
//
// UseSet (the debug settings popup's choice): the set's id becomes the
// parameter "set" and the settings download again.

#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"

#include <string>

namespace Vellgate::Online {

class OnlineSettingsRefresh {
public:
    OnlineSettingsRefresh() = delete;
    static constexpr double MinRefreshSeconds = 60.0;
    static constexpr double MaxRefreshSeconds = 86400.0;

    static bool UpdateOnlineSettingsIfNecessary(IOnlineSettings<SettingsData>& settings);
    static Engine::RoutineHandle UseSet(IOnlineSettings<SettingsData>& settings, const std::string& setId);
};

} // namespace Vellgate::Online
