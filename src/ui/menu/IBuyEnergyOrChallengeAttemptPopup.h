#pragma once
// The offer opened when a run cannot start (the popup registry's
// buyEnergyOrChallengeAttemptPopup) as the views below it open it: the main
// screen's play and the game-over screen's restart without a challenge
// event, a challenge's play button with its event. ui/menu/challenges'
// BuyEnergyOrChallengeAttemptPopup implements it.

#include <memory>

namespace Vellgate::LiveOps::Events {
class IChallengeEvent;
}

namespace Vellgate::UI::Menu {

class IBuyEnergyOrChallengeAttemptPopup {
public:
    virtual ~IBuyEnergyOrChallengeAttemptPopup() = default;
    // challengeEvent null: the offer of a normal run (energy only).
    virtual void ShowFor(std::shared_ptr<LiveOps::Events::IChallengeEvent> challengeEvent) = 0;
};

} // namespace Vellgate::UI::Menu
