#include "app/states/AppGameOverState.h"

#include "app/root/Service.h"
#include "app/states/AppMenuState.h"
#include "app/states/AppRunState.h"
#include "run/GameMode.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "ui/core/IUISystem.h"

namespace Vellgate::App::States {

void AppGameOverState::OnEnter(AppState* oldState) {
    auto* runState = dynamic_cast<AppRunState*>(oldState);
    if (!runState) return;
    if (!_ui) _ui = Root::Service::Get<UI::Core::IUISystem>();
    Run::IRun* run = runState->finishedRun();
    // The HUD's feedback goes; what it had still to credit is paid into the
    // run before the mode pays the run out.
    if (run && run->runData()) run->runData()->SettlePendingPayouts();
    _ui->KillIngameFeedback();
    if (run)
        if (Run::GameMode* mode = run->gameMode()) mode->HandleGameOver(*run);
    machine().ChangeState<AppMenuState>();
}

void AppGameOverState::OnLeave(AppState* newState) { (void)newState; }

} // namespace Vellgate::App::States
