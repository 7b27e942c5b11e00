#pragma once
// What the player profile popup is shown with: the index of the page to
// show first (none: the page it was left on). The status bar's profile
// button opens it on its statistics page, StatsTab.

#include <optional>

namespace Vellgate::UI::Menu {

struct PlayerInfoPopupPayload {
    static constexpr int StatsTab = 0;
    std::optional<int> activeTab;
};

} // namespace Vellgate::UI::Menu
