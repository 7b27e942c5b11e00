#pragma once
// The application state after a run ended. Entered from the run state it
// ends any in-game feedback on screen, hands the finished run to its game
// mode's game-over sequence and then changes to the menu from inside its
// own entry (a nested change: the menu saves and rebuilds the next run
// while the game-over screen is still shown). Entered from anything else
// it does nothing. The payload's breadcrumb and onboarding key join with
// their subsystems.
//
// The UI system is resolved through Service on first use and then held.

#include "app/states/AppState.h"

#include <memory>

namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::App::States {

class AppGameOverState final : public AppState {
public:
    explicit AppGameOverState(IStateMachine<AppState>& machine) : AppState(machine) {}
    void OnEnter(AppState* oldState) override;
    void OnLeave(AppState* newState) override;

private:
    std::shared_ptr<UI::Core::IUISystem> _ui;
};

} // namespace Vellgate::App::States
