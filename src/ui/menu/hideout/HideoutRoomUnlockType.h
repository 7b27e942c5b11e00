#pragma once
// How a locked hideout room is unlocked: by the players' journey (Story),
// by a milestone, or by the game itself (Internal). Values are stored in
// data.

namespace Vellgate::UI::Menu::HideoutMenu {

enum class HideoutRoomUnlockType { Story = 0, Milestone = 1, Internal = 2 };

} // namespace Vellgate::UI::Menu::HideoutMenu
