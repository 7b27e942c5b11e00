#pragma once
// The application state while the menus are shown. Least form: the menu
// issue adds the start-up flow and, after a run, the payout, the save and
// the rebuild of the next run.

#include "app/states/AppState.h"

namespace Vellgate::App::States {

class AppMenuState final : public AppState {
public:
    explicit AppMenuState(IStateMachine<AppState>& machine) : AppState(machine) {}
    void OnEnter(AppState* oldState) override;
    void OnLeave(AppState* newState) override;
};

} // namespace Vellgate::App::States
