#pragma once
// The analytics events of PlayerInfoAnalytics: the player profile's pages
// seen in one showing (LogTabsVisited, each page by its object name, in the
// profile's page order, with whether it was shown).

#include <string>
#include <utility>
#include <vector>

namespace Vellgate::Analytics {

class IPlayerInfoAnalytics {
public:
    using TabsVisited = std::vector<std::pair<std::string, bool>>;

    virtual ~IPlayerInfoAnalytics() = default;
    virtual void LogTabsVisited(const TabsVisited& tabsVisited) = 0;
};

} // namespace Vellgate::Analytics
