#pragma once
// The chapter of the players' journey (counted from 1) whose rewards hold
// the reward kind, when exactly one reward of the road is of that kind;
// none otherwise (no journey, no kind, none or several).

#include <optional>

namespace Vellgate::Economy {
class LootParameters;
}
namespace Vellgate::LiveOps::Progression {
class IPlayersJourneyService;
}

namespace Vellgate::UI::Menu::HideoutMenu {

std::optional<int> SingleChapterRewarding(const LiveOps::Progression::IPlayersJourneyService* journey,
                                          const Economy::LootParameters* reward);

} // namespace Vellgate::UI::Menu::HideoutMenu
