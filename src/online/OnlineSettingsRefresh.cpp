#include "online/OnlineSettingsRefresh.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::Online {

bool OnlineSettingsRefresh::UpdateOnlineSettingsIfNecessary(IOnlineSettings<SettingsData>& settings) {
    if (settings.isDownloading()) return false;
    // A value that is no finite number (a broken record) counts as the
    // shortest interval: clamping NaN would keep NaN, and no age is below
    // it, so every showing would download.
    const double configured = static_cast<double>(settings.data().refreshSeconds);
    const double refresh =
        std::clamp(std::isfinite(configured) ? configured : MinRefreshSeconds, MinRefreshSeconds, MaxRefreshSeconds);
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
