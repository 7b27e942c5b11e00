#pragma once
// The player profile's analytics: "PlayerProfileTabsVisited" with one
// parameter per page, in the profile's page order, "<page name>Visited" =
// "True" or "False".

#include "analytics/AnalyticsLogger.h"
#include "analytics/IPlayerInfoAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class PlayerInfoAnalytics final : public AnalyticsLogger, public IPlayerInfoAnalytics {
public:
    static constexpr const char* EventIDTabsVisited = "PlayerProfileTabsVisited";

    PlayerInfoAnalytics() : AnalyticsLogger("PlayerInfoAnalytics") {}

    void LogTabsVisited(const TabsVisited& tabsVisited) override;

    static void Reflect(Engine::TypeBuilder<PlayerInfoAnalytics>& t);
};

} // namespace Vellgate::Analytics
