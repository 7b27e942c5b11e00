/*
 * Resolves the UI system on first need and keeps it for later entries.
 */
#include "app/states/AppGameOverStateFlow.h"

#include "app/root/Service.h"
#include "app/states/AppRunState.h"
#include "ui/core/IUISystem.h"

namespace Vellgate::App::States {

void AppGameOverStateFlow::OnEnter(AppState* oldState) {
    // A null oldState fails the cast too and returns here.
    if (!dynamic_cast<AppRunState*>(oldState)) return;
    if (!_ui) _ui = Root::Service::Get<UI::Core::IUISystem>();
    _ui->KillIngameFeedback();
}

} // namespace Vellgate::App::States
