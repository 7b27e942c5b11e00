#include "app/states/AppMenuState.h"

namespace Vellgate::App::States {

void AppMenuState::OnEnter(AppState* oldState) { (void)oldState; }

void AppMenuState::OnLeave(AppState* newState) { (void)newState; }

} // namespace Vellgate::App::States
