/*
 * Runs the time between the runner's death and either a revive or the end of the run. The
 * constructor hands the in-run services to one end-run sequence, which lives as long as the state
 * and is started afresh on entry. OnEnter fetches the run once and the update methods reuse that
 * pointer until the next entry. Popup closings are watched just between OnEnter and OnLeave.
 */
#include "run/InRunStateDeath.h"

#include "core/logging/Log.h"
#include "core/states/StateTypeName.h"
#include "engine/input/Input.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "run/DefaultEndRunSequence.h"
#include "run/IRunProvider.h"
#include "run/InRunStateNormal.h"
#include "run/Run.h"
#include "ui/core/IUISystem.h"
#include "ui/run/RevivalPopup.h"

namespace Vellgate::Run {

using Core::Logging::Log;

const std::shared_ptr<Log> InRunStateDeath::_log = Log::Create("InRunStateDeath");

InRunStateDeath::InRunStateDeath(Core::States::IStateMachine<InRunState>& machine, IRunProvider& runProvider,
                                 InRunServices services)
    : InRunState(machine), _runProvider(&runProvider), _services(std::move(services)) {
    // The services were moved into the member before this body runs, so the parts are copied from
    // the member. It is kept, since the popup handler needs it and the sequence gets the camera
    // machine as a raw pointer.
    DefaultEndRunSequence::Parts parts;
    parts.gameController = _services.gameController;
    parts.cameraMachine = _services.cameraMachine.get();
    parts.gameData = _services.gameData;
    parts.ui = _services.ui;
    parts.stats = _services.saveGame;
    parts.playersJourney = _services.playersJourney;
    parts.revivalPopup = _services.revivalPopup;
    parts.gameTime = _services.gameTime;
    // Tells the sequence whether a run is still its business: this state must be current and the
    // provider must still return that very run object, so a delayed step can notice that the state
    // or run has changed.
    _defaultEndRunSequence = std::make_unique<DefaultEndRunSequence>(std::move(parts), [this](const IRun& run) {
        return this->machine().currentState() == this && _runProvider->GetCurrentRun() == &run;
    });
}

InRunStateDeath::~InRunStateDeath() = default;

void InRunStateDeath::OnEnter(InRunState* oldState) {
    _run = _runProvider->GetCurrentRun();
    if (_run && dynamic_cast<InRunStateNormal*>(oldState)) _defaultEndRunSequence->StartSequence(*_run);
    if (_services.ui)
        _popupClosed = _services.ui->popupClosed().Subscribe([this](UI::Core::View* view) { OnPopupClosed(view); });
}

void InRunStateDeath::OnLeave(InRunState* newState) {
    (void)newState;
    // Unsubscribing comes first, so a popup closed while the sequence stops no longer reaches the
    // handler.
    _popupClosed.Unsubscribe();
    _defaultEndRunSequence->Stop();
}

void InRunStateDeath::OnUpdate() {
    if (_services.ui && Engine::Input::GetKeyDown(Engine::KeyCode::Return)) _services.ui->CloseCurrentPopup();
    if (_run) _run->Update(false);
}

void InRunStateDeath::OnFixedUpdate() {
    if (_run) _run->FixedUpdate(false);
}

void InRunStateDeath::OnPopupClosed(UI::Core::View* view) {
    if (dynamic_cast<UI::Run::RevivalPopup*>(view) || dynamic_cast<Onboarding::CelebrationPopup*>(view)) return;
    // The revive offer's own flows open popups over it.
    if (_services.revivalPopup)
        if (std::shared_ptr<UI::Run::RevivalPopup> popup = _services.revivalPopup(); popup && popup->isOpen()) return;
    _log->Error("Unexpected popup closed in InRunStateDeath " + Core::States::StateTypeName::OfObject(view));
}

} // namespace Vellgate::Run
