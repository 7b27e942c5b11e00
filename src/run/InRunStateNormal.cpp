#include "run/InRunStateNormal.h"

#include "app/states/StateTypeName.h"
#include "core/logging/Log.h"
#include "run/GameMode.h"
#include "run/IRunProvider.h"
#include "run/InRunStateDeath.h"
#include "run/InRunStateIntro.h"
#include "run/InRunStatePause.h"
#include "run/Run.h"
#include "run/character/ICharacter.h"
#include "run/level/IGameSpeedProvider.h"
#include "run/level/IGameSpeedProviderAdmin.h"

namespace Vellgate::Run {

using Core::Logging::Log;

const std::shared_ptr<Log> InRunStateNormal::_log = Log::Create("InRunStateNormal");

InRunStateNormal::InRunStateNormal(App::States::IStateMachine<InRunState>& machine, std::function<void()> runStarted,
                                   IRunProvider& runProvider)
    : InRunState(machine), _runProvider(&runProvider), _runStarted(std::move(runStarted)) {}

void InRunStateNormal::OnEnter(InRunState* oldState) {
    _run = _runProvider->GetCurrentRun();
    if (dynamic_cast<InRunStateIntro*>(oldState)) {
        _changeCameraState = true;
        if (_run) {
            if (Character::ICharacter* character = _run->character()) {
                character->ToggleCharacterController(true);
                if (auto* speed = dynamic_cast<Level::IGameSpeedProvider*>(_run->gameSpeedProvider()))
                    character->ChangeGameSpeed(speed->gameSpeed());
            }
        }
        if (_runStarted) _runStarted();
        _startSlowedDown = false;
        if (_run)
            if (Character::ICharacter* character = _run->character()) character->SetAnimationSpeed(1.0f);
        return;
    }
    if (dynamic_cast<InRunStatePause*>(oldState) || dynamic_cast<InRunStateDeath*>(oldState)) {
        if (_run)
            if (Character::ICharacter* character = _run->character()) character->ToggleCharacterController(true);
        return;
    }
    _log->Error("Unhandled state " + App::States::StateTypeName::OfObject(oldState));
}

void InRunStateNormal::OnLeave(InRunState* newState) {
    (void)newState;
    if (_run)
        if (Character::ICharacter* character = _run->character()) character->ToggleCharacterController(false);
}

} // namespace Vellgate::Run
