#pragma once

namespace Vellgate::UI::Core {

class ISeasonPassPopup {
public:
    virtual ~ISeasonPassPopup() = default;
    // Opens the season pass over the screen and the popups, scrolled to the
    // row whose premium reward is the season's outfit.
    virtual void ShowScrolledToSeasonCharacter() = 0;
};

} // namespace Vellgate::UI::Core
