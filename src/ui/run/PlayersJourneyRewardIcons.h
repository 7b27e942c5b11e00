#pragma once
// The icons a players' journey reward shows: its own, and for a random
// reward the icon of what it rolled (empty otherwise). The reward kinds
// live below the UI, so the app looks them up.

#include <string>

namespace Vellgate::UI::Run {

struct PlayersJourneyRewardIcons {
    std::string icon;
    std::string rolledIcon;
};

} // namespace Vellgate::UI::Run
