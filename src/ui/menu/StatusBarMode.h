#pragma once
// What the status bar shows; None hides it. Values are stored in data.

#include <cstdint>

namespace Vellgate::UI::Menu {

enum class StatusBarMode : std::int32_t {
    None = 0,
    Default = 1,
    HideoutRoom = 2,
    PopupWithoutShopButton = 3,
    ScoreToken = 4,
    Popup = 5,
    DefaultWithEnergy = 6,
    PopupWithEnergy = 7,
    DefaultWithTalentPoints = 8,
    DefaultWithoutShopButton = 9,
};

} // namespace Vellgate::UI::Menu
