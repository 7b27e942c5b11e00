/*
 * Drives a run in play and sorts out how play begins, resumes or continues after a death. OnEnter
 * does the setup common to all entries, then picks a branch by the type of the state it came from.
 * The start branch finishes at once, while the revive branch may finish later through
 * OnReviveComplete, with _reviveInProgress holding back progress until then. OnLeave undoes the
 * input and screen setup, and its pause case pairs with the pause branch of OnEnter.
 */
#include "run/InRunStateNormal.h"

#include "core/logging/Log.h"
#include "core/states/StateTypeName.h"
#include "core/timing/Timer.h"
#include "core/util/Easings.h"
#include "core/values/EventVariableFloat.h"
#include "localization/IStrings.h"
#include "localization/StringID.h"
#include "run/GameMode.h"
#include "run/IRunProvider.h"
#include "run/InRunStateDeath.h"
#include "run/InRunStateIntro.h"
#include "run/InRunStatePause.h"
#include "run/Run.h"
#include "run/camera/CameraRunState.h"
#include "run/camera/CameraState.h"
#include "run/camera/IGameCameras.h"
#include "run/character/ICharacter.h"
#include "run/level/IGameSpeedProvider.h"
#include "run/level/IGameSpeedProviderAdmin.h"
#include "run/level/IGameTime.h"
#include "run/level/ILevel.h"
#include "ui/core/IUISystem.h"
#include "ui/run/IngameScreen.h"

namespace Vellgate::Run {

using Core::Logging::Log;
using Core::Util::Easings;

const std::shared_ptr<Log> InRunStateNormal::_log = Log::Create("InRunStateNormal");

namespace {

// A run whose speed provider does not implement IGameSpeedProvider leaves the character's speed
// untouched.
void GiveCurrentSpeed(Run& run, Character::ICharacter& character) {
    if (auto* speed = dynamic_cast<Level::IGameSpeedProvider*>(run.gameSpeedProvider()))
        character.ChangeGameSpeed(speed->gameSpeed());
}

// Null when there is no run, the run has no game mode or the mode has no screen; callers test for
// that.
UI::Run::IngameScreenBase* ScreenOf(Run* run) {
    return run && run->gameMode() ? run->gameMode()->ingameScreen() : nullptr;
}

} // namespace

InRunStateNormal::InRunStateNormal(Core::States::IStateMachine<InRunState>& machine, std::function<void()> runStarted,
                                   IRunProvider& runProvider, InRunServices services)
    : InRunState(machine), _runProvider(&runProvider), _runStarted(std::move(runStarted)),
      _services(std::move(services)) {}

void InRunStateNormal::OnEnter(InRunState* oldState) {
    _run = _runProvider->GetCurrentRun();
    if (UI::Run::IngameScreenBase* screen = ScreenOf(_run)) screen->SetButtonsActive(true);
    if (auto* cameras = _services.cameraMachineBehaviour.get()) {
        cameras->SetMainCameraActive(true);
        cameras->SetParallaxCameraActive(true);
    }
    if (_services.ui) _services.ui->SetLayerCamerasActive(false);
    Level::IGameTime* gameTime = _run ? &_run->gameTime() : nullptr;
    Character::ICharacter* character = _run ? _run->character() : nullptr;
    // Old modifiers go before a branch below adds its own ramp, so a ramp cut short by a pause or
    // death does not linger beside the new one.
    if (gameTime) gameTime->RemoveTimeModifiers();

    if (dynamic_cast<InRunStateIntro*>(oldState)) {
        if (_changeCameraState) ToRunCamera();
        // The opt-out counts for one start. It is reset even when the camera was left alone, so
        // the following intro turns the camera again.
        _changeCameraState = true;
        StartRun();
        return;
    }
    if (dynamic_cast<InRunStatePause*>(oldState)) {
        if (gameTime) {
            // OnLeave set the base scale to 0 for the pause. It has to return to 1 here, as the
            // modifier that starts at 0 is just a temporary ramp on top of it.
            gameTime->baseTimeScale().setValue(DefaultTimeScale);
            gameTime->AddTimeModifier(PausedTimeScale, PausedRampDuration, Easings::Functions::CubicEaseOut);
        }
        if (character) {
            character->SetAnimationSpeed(0.0f);
            character->ToggleCharacterController(true);
            character->SetInputAllowed(true);
        }
        return;
    }
    if (dynamic_cast<InRunStateDeath*>(oldState)) {
        // Set before Revive is called, because the level may report back from within that call.
        // Set afterwards, the flag would overwrite the callback's reset and the run would stay
        // without progress.
        _reviveInProgress = true;
        ToRunCamera();
        Run* run = _run;
        // The run is captured so that the callback can tell whether it still belongs to the
        // current one. Without a level there is nothing to wait for, and the revive completes at
        // once.
        if (run && run->level()) run->level()->Revive([this, run] { OnReviveComplete(run); });
        else OnReviveComplete(run);
        return;
    }
    _log->Error("Unhandled state " + Core::States::StateTypeName::OfObject(oldState));
}

void InRunStateNormal::ToRunCamera() {
    auto* cameras = _services.cameraMachine.get();
    if (!cameras) return;
    auto* runCamera = cameras->GetState<Camera::CameraRunState>();
    // A camera already following the run is left as it is.
    if (runCamera && cameras->currentState() != runCamera) cameras->ChangeState(runCamera);
}

// Input and speed are in place before the run-started callback is called. The slow-down flag is
// read after it, so a request made inside the callback still applies to this start.
void InRunStateNormal::StartRun() {
    Level::IGameTime* gameTime = _run ? &_run->gameTime() : nullptr;
    Character::ICharacter* character = _run ? _run->character() : nullptr;
    if (character) {
        character->ToggleCharacterController(true);
        character->SetInputAllowed(true);
        GiveCurrentSpeed(*_run, *character);
    }
    if (_runStarted) _runStarted();
    if (_startSlowedDown) {
        _startSlowedDown = false;
        if (gameTime)
            gameTime->AddTimeModifier(StartSlowDownTimeScale, StartSlowDownDuration, Easings::Functions::CubicEaseOut);
        // Other kinds of in-run screen fail this cast and get the ramp without the text.
        if (auto* screen = dynamic_cast<UI::Run::IngameScreen*>(ScreenOf(_run))) {
            auto strings = _services.strings;
            Run* run = _run;
            // A text still pending from an earlier start is dropped, so at most one is waiting.
            if (_startTextTimer) _startTextTimer->Stop();
            _startTextTimer = Core::Timing::Timer::ExecuteWithDelay(StartGoTextDelay, [this, screen, strings, run] {
                // The run may have ended within the delay.
                if (_runProvider->GetCurrentRun() != run) return;
                using Localization::StringID;
                // With no string service or no entry for the ID, the ID itself is shown.
                std::optional<std::string> text = strings ? strings->Get(StringID::StartRunButton) : std::nullopt;
                screen->ShowTutorialText(StartGoTextDuration, text.value_or(StringID::StartRunButton));
            });
        }
    }
    if (gameTime) gameTime->baseTimeScale().setValue(DefaultTimeScale);
    if (character) character->SetAnimationSpeed(1.0f);
}

// Ends the revive, whether called directly or by the level. If the state has been left meanwhile,
// for example for pause, just the flag is cleared: no ramp is added and input stays off.
void InRunStateNormal::OnReviveComplete(Run* run) {
    // A revive finished after its run was left is not this run's any more.
    if (run != _run || machine().currentState() != this) {
        _reviveInProgress = false;
        return;
    }
    if (_run) {
        _run->gameTime().AddTimeModifier(0.0f, ReviveRampDuration, Easings::Functions::CubicEaseOut);
        if (Character::ICharacter* character = _run->character()) {
            character->SetAnimationSpeed(0.0f);
            character->ToggleCharacterController(true);
            character->SetInputAllowed(true);
            GiveCurrentSpeed(*_run, *character);
        }
    }
    _reviveInProgress = false;
}

InRunStateNormal::~InRunStateNormal() {
    // The timer's callback uses this state, so it must not fire after the state is destroyed.
    if (_startTextTimer) _startTextTimer->Stop();
}

// Works on the run stored at entry, not on the provider's current one, so the screen and character
// switched off are those that OnEnter switched on. The layer cameras come back even without a run.
void InRunStateNormal::OnLeave(InRunState* newState) {
    if (_services.ui) _services.ui->SetLayerCamerasActive(true);
    if (UI::Run::IngameScreenBase* screen = ScreenOf(_run)) screen->SetButtonsActive(false);
    if (!_run) return;
    Character::ICharacter* character = _run->character();
    if (dynamic_cast<InRunStatePause*>(newState)) {
        _run->gameTime().baseTimeScale().setValue(PausedTimeScale);
        if (character) character->SetAnimationSpeed(0.0f);
    }
    // Applies to every next state. The start, resume and revive paths each turn the controller and
    // input on again.
    if (character) {
        character->ToggleCharacterController(false);
        character->SetInputAllowed(false);
    }
}

void InRunStateNormal::OnUpdate() {
    // While a revive is under way the run is still updated, but with false for progress; physics
    // steps are not held back.
    if (_run) _run->Update(!_reviveInProgress);
}

void InRunStateNormal::OnFixedUpdate() {
    if (_run) _run->FixedUpdate(true);
}

} // namespace Vellgate::Run
