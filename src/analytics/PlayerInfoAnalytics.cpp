/*
 * Reports which profile pages were opened, as one event built in a single pass over the given
 * pages. Unvisited pages are sent as "False" rather than left out, and an empty input still sends
 * the event.
 */
#include "analytics/PlayerInfoAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void PlayerInfoAnalytics::LogTabsVisited(const TabsVisited& tabsVisited) {
    AnalyticsParameters parameters;
    for (const auto& [name, visited] : tabsVisited)
        parameters[name + "Visited"] = visited ? "True" : "False";
    LogEvent(EventIDTabsVisited, parameters);
}

void PlayerInfoAnalytics::Reflect(Engine::TypeBuilder<PlayerInfoAnalytics>& t) {
    t.Name("PlayerInfoAnalytics").Implements<IPlayerInfoAnalytics>();
}

} // namespace Vellgate::Analytics
