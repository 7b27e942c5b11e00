#include "online/OnlineSettingsRefresh.h"

#include <algorithm>

namespace Vellgate::Online {

bool OnlineSettingsRefresh::UpdateOnlineSettingsIfNecessary(IOnlineSettings<SettingsData>& settings) {
    if (settings.isDownloading()) return false;
    const double refresh =
        std::clamp(static_cast<double>(settings.data().refreshSeconds), MinRefreshSeconds, MaxRefreshSeconds);
    const std::optional<Engine::TimeSpan> age = settings.age();
    if (age && age->totalSeconds() < refresh) return false;
    (void)settings.DownloadIfExpiredAsync();
    return true;
}

Engine::RoutineHandle OnlineSettingsRefresh::UseSet(IOnlineSettings<SettingsData>& settings, const std::string& setId) {
    settings.parameters()["set"] = setId;
    return settings.DownloadAsync();
}

} // namespace Vellgate::Online
