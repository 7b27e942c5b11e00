#pragma once
// The update-availability analytics: whether the online settings name a
// newer version and whether the store offers an update.

namespace Vellgate::Analytics {

class IInAppUpdatesAnalytics {
public:
    virtual ~IInAppUpdatesAnalytics() = default;
    virtual void LogUpdateAvailableState(bool onlineSettingsVersionUpdated, bool inAppUpdateUpdateAvailable) = 0;
};

} // namespace Vellgate::Analytics
