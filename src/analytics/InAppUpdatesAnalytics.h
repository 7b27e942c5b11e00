#pragma once
// The update-availability analytics: "OnlineSettingsMessage" with
// "UpdateAvailableState" = "{0};{1}" ("True"/"False" each), sent only when
// the pair differs from the one last sent; the pair starts as
// (false, false), so a first (false, false) sends nothing.

#include "analytics/AnalyticsLogger.h"
#include "analytics/IInAppUpdatesAnalytics.h"

#include <utility>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class InAppUpdatesAnalytics final : public AnalyticsLogger, public IInAppUpdatesAnalytics {
public:
    static constexpr const char* EventIDOnlineSettingsMessage = "OnlineSettingsMessage";

    InAppUpdatesAnalytics() : AnalyticsLogger("InAppUpdatesAnalytics") {}

    void LogUpdateAvailableState(bool onlineSettingsVersionUpdated, bool inAppUpdateUpdateAvailable) override;

    static void Reflect(Engine::TypeBuilder<InAppUpdatesAnalytics>& t);

private:
    std::pair<bool, bool> _lastLoggedUpdateState{false, false};
};

} // namespace Vellgate::Analytics
