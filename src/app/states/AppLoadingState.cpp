#include "app/states/AppLoadingState.h"

#include "app/states/AppMenuState.h"

namespace Vellgate::App::States {

void AppLoadingState::OnEnter(AppState* oldState) { (void)oldState; }

void AppLoadingState::OnLeave(AppState* newState) { (void)newState; }

void AppLoadingState::OnUpdate() {
    if (_loadingCompleted) machine().ChangeState<AppMenuState>();
}

} // namespace Vellgate::App::States
