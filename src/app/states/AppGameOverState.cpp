#include "app/states/AppGameOverState.h"

#include "app/root/Service.h"
#include "app/states/AppMenuState.h"
#include "app/states/AppRunState.h"
#include "run/GameMode.h"
#include "run/IRun.h"
#include "ui/core/IUISystem.h"

namespace Vellgate::App::States {

void AppGameOverState::OnEnter(AppState* oldState) {
    auto* runState = dynamic_cast<AppRunState*>(oldState);
    if (!runState) return;
    if (!_ui) _ui = Root::Service::Get<UI::Core::IUISystem>();
    _ui->KillIngameFeedback();
    if (Run::IRun* run = runState->finishedRun())
        if (Run::GameMode* mode = run->gameMode()) mode->HandleGameOver(*run);
    machine().ChangeState<AppMenuState>();
}

void AppGameOverState::OnLeave(AppState* newState) { (void)newState; }

} // namespace Vellgate::App::States
