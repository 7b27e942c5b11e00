#pragma once
// The main page's journey button: always shown; a tap opens the journey
// popup (the popup registry's playersJourneyPopup) without payload. Without
// a bound journey popup the tap does nothing. It never plays the unlock
// animation.

#include "ui/menu/MainMenuButtonBase.h"

namespace Vellgate::LiveOps::ProgressionViews {

class PlayersJourneyButton : public UI::Menu::MainMenuButtonBase {
public:
    PlayersJourneyButton() = default;
    PlayersJourneyButton(const PlayersJourneyButton& other) = default;

    bool allowUnlockAnimation() const override { return false; }
    void OnClicked() override;

    static void Reflect(Engine::TypeBuilder<PlayersJourneyButton>& t);
};

} // namespace Vellgate::LiveOps::ProgressionViews
