#pragma once
// The application state after a run ended: entered from the run state, it
// hands the finished run to its game mode's game-over sequence and then
// changes to the menu from inside its own entry (a nested change, so the
// menu is current before this state's own change is announced). Entered
// from anything else it does nothing. Least form: the game-over issue adds
// its payload and providers.

#include "app/states/AppState.h"

namespace Vellgate::App::States {

class AppGameOverState final : public AppState {
public:
    explicit AppGameOverState(IStateMachine<AppState>& machine) : AppState(machine) {}
    void OnEnter(AppState* oldState) override;
    void OnLeave(AppState* newState) override;
};

} // namespace Vellgate::App::States
