#include "run/InRunStateNormal.h"

#include "core/states/StateTypeName.h"
#include "core/logging/Log.h"
#include "core/util/Easings.h"
#include "core/values/EventVariableFloat.h"
#include "run/GameMode.h"
#include "run/IRunProvider.h"
#include "run/InRunStateDeath.h"
#include "run/InRunStateIntro.h"
#include "run/InRunStatePause.h"
#include "run/Run.h"
#include "run/character/ICharacter.h"
#include "run/level/IGameSpeedProvider.h"
#include "run/level/IGameSpeedProviderAdmin.h"
#include "run/level/IGameTime.h"

namespace Vellgate::Run {

using Core::Logging::Log;

const std::shared_ptr<Log> InRunStateNormal::_log = Log::Create("InRunStateNormal");

InRunStateNormal::InRunStateNormal(Core::States::IStateMachine<InRunState>& machine, std::function<void()> runStarted,
                                   IRunProvider& runProvider)
    : InRunState(machine), _runProvider(&runProvider), _runStarted(std::move(runStarted)) {}

void InRunStateNormal::OnEnter(InRunState* oldState) {
    using Core::Util::Easings;
    _run = _runProvider->GetCurrentRun();
    Level::IGameTime* gameTime = _run ? &_run->gameTime() : nullptr;
    Character::ICharacter* character = _run ? _run->character() : nullptr;
    if (gameTime) gameTime->RemoveTimeModifiers();
    if (dynamic_cast<InRunStateIntro*>(oldState)) {
        _changeCameraState = true;
        if (character) {
            character->ToggleCharacterController(true);
            if (auto* speed = dynamic_cast<Level::IGameSpeedProvider*>(_run->gameSpeedProvider()))
                character->ChangeGameSpeed(speed->gameSpeed());
        }
        if (_runStarted) _runStarted();
        if (_startSlowedDown) {
            _startSlowedDown = false;
            if (gameTime)
                gameTime->AddTimeModifier(StartSlowDownTimeScale, StartSlowDownDuration, Easings::Functions::CubicEaseOut);
        }
        if (gameTime) gameTime->baseTimeScale().setValue(DefaultTimeScale);
        if (character) character->SetAnimationSpeed(1.0f);
        return;
    }
    const bool fromPause = dynamic_cast<InRunStatePause*>(oldState) != nullptr;
    if (fromPause || dynamic_cast<InRunStateDeath*>(oldState)) {
        if (gameTime) {
            if (fromPause) gameTime->baseTimeScale().setValue(DefaultTimeScale);
            gameTime->AddTimeModifier(fromPause ? PausedTimeScale : 0.0f, fromPause ? PausedRampDuration : ReviveRampDuration,
                                      Easings::Functions::CubicEaseOut);
        }
        if (character) {
            character->SetAnimationSpeed(0.0f);
            character->ToggleCharacterController(true);
            if (!fromPause)
                if (auto* speed = dynamic_cast<Level::IGameSpeedProvider*>(_run->gameSpeedProvider()))
                    character->ChangeGameSpeed(speed->gameSpeed());
        }
        return;
    }
    _log->Error("Unhandled state " + Core::States::StateTypeName::OfObject(oldState));
}

void InRunStateNormal::OnLeave(InRunState* newState) {
    if (!_run) return;
    Character::ICharacter* character = _run->character();
    if (dynamic_cast<InRunStatePause*>(newState)) {
        _run->gameTime().baseTimeScale().setValue(PausedTimeScale);
        if (character) character->SetAnimationSpeed(0.0f);
    }
    if (character) character->ToggleCharacterController(false);
}

void InRunStateNormal::OnUpdate() {
    if (_run) _run->Update(true);
}

void InRunStateNormal::OnFixedUpdate() {
    if (_run) _run->FixedUpdate(true);
}

} // namespace Vellgate::Run
