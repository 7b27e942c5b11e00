/*
 * Turns requests for a run into state changes on the application state machine and calls on its
 * run state. HookEvents stores that run state in _runState, which the other methods share: the run
 * queries answer null while it is unset, and requests that need it go through RunState. Requests
 * that only switch state, such as EndRun, go straight to the machine. Starting a run follows a
 * fixed order: check, spend, prepare the intro, enter the state, log.
 */
#include "app/states/GameController.h"

#include "analytics/ISingleRunAnalytics.h"
#include "app/states/AppGameOverState.h"
#include "app/states/AppMenuState.h"
#include "app/states/AppRunState.h"
#include "app/states/CameraMachineBehaviour.h"
#include "core/logging/Log.h"
#include "economy/IEnergyService.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "run/ChallengeIntroParameters.h"
#include "run/GameMode.h"
#include "run/IRunData.h"
#include "run/Run.h"
#include "run/camera/CameraIdleState.h"
#include "run/character/ICharacter.h"
#include "run/level/ILevel.h"
#include "run/level/TutorialLevel.h"
#include "ui/run/IngameScreenBase.h"

namespace Vellgate::Run {

using App::States::AppGameOverState;
using App::States::AppMenuState;
using App::States::AppRunState;
using App::States::AppState;
using App::States::CameraMachineBehaviour;
using Core::States::IStateMachine;

const std::shared_ptr<Core::Logging::Log> GameController::_log = Core::Logging::Log::Create("GameController");

GameController::GameController(std::shared_ptr<IStateMachine<AppState>> stateMachine,
                               std::shared_ptr<CameraMachineBehaviour> cameraMachineBehaviour,
                               std::shared_ptr<Economy::IEnergyService> energyService)
    : _stateMachine(std::move(stateMachine)), _camera(std::move(cameraMachineBehaviour)),
      _energy(std::move(energyService)) {
    if (!_stateMachine) throw Engine::ArgumentNullError("stateMachine");
    if (!_camera) throw Engine::ArgumentNullError("cameraMachineBehaviour");
    if (!_energy) throw Engine::ArgumentNullError("energyService");
    // A machine that has already initialized is hooked at once instead of waiting for
    // onInitialized. eventsHooked is then published inside this constructor, before a caller can
    // subscribe, so a caller checks runEvents() first.
    if (_stateMachine->hasInitialized()) HookEvents();
    else _initialized = _stateMachine->onInitialized().Subscribe([this] { HookEvents(); });
}

GameController::~GameController() = default;

void GameController::HookEvents() {
    // A second call does nothing, which keeps a single runCreated subscription and a single
    // eventsHooked.
    if (_runState) return;
    _runState = _stateMachine->GetState<AppRunState>();
    if (!_runState) {
        _log->Error("The application state machine has no run state.");
        return;
    }
    // Subscribed before publishing, so a listener of eventsHooked finds runEvents() set and the
    // camera handling in place.
    _runCreated = _runState->runCreated().Subscribe([this](IRun& run) { OnRunCreated(run); });
    _eventsHooked.Publish();
}

void GameController::OnRunCreated(IRun& run) {
    auto& cameraMachine = _camera->machine();
    // A camera machine that has not initialized is left alone. A null current state fails the cast
    // and so also leads to idle.
    if (cameraMachine.hasInitialized() && !dynamic_cast<Camera::CameraIdleState*>(cameraMachine.currentState()))
        cameraMachine.ChangeState<Camera::CameraIdleState>();
    if (Level::ILevel* level = run.level()) _camera->SetFollowTarget(level->character());
}

AppRunState* GameController::RunState(const char* request) const {
    if (!_runState) _log->Error(std::string(request) + " was requested before the application state machine started.");
    return _runState;
}

IRunEvents* GameController::runEvents() const { return _runState; }

IRun* GameController::currentRun() const { return _runState ? _runState->currentRun() : nullptr; }

IRun* GameController::finishedRun() const { return _runState ? _runState->finishedRun() : nullptr; }

IRunData* GameController::runData() const {
    IRun* run = currentRun();
    return run ? run->runData() : nullptr;
}

Economy::IMicroMissions* GameController::microMissions() const {
    IRun* run = currentRun();
    return run ? run->microMissions() : nullptr;
}

// Asks which state is current, not whether a run exists: currentRun() may be set while this is
// false.
bool GameController::isInRun() const { return dynamic_cast<AppRunState*>(_stateMachine->currentState()) != nullptr; }

bool GameController::TryStartNewRun(RunIntro intro, bool consumeEnergy) {
    AppRunState* runState = RunState("TryStartNewRun");
    if (!runState) return false;
    const int energyBeforeRun = _energy->energyAmount();
    // Comes after the run state check, so a request that cannot start costs no energy. With
    // consumeEnergy false, TryConsumeEnergy is not called.
    if (consumeEnergy && !_energy->TryConsumeEnergy()) return false;
    if (intro == RunIntro::Skip) runState->SkipIntro();
    if (intro == RunIntro::Challenge) {
        GameMode* mode = runState->currentMode();
        const ChallengeIntroParameters* parameters = mode ? mode->challengeIntroParameters() : nullptr;
        // Non-null parameters imply a non-null mode, which the call below relies on. Without them
        // a challenge starts like RunIntro::Skip.
        if (parameters)
            runState->SetChallengeIntro(parameters->headerKey(), parameters->subHeaderKey(), parameters->icon(),
                                        mode->ingameScreen());
        else runState->SkipIntro();
    }
    _stateMachine->ChangeState<AppRunState>();
    // Read after the state change, so it is the run current by then. Without run data nothing is
    // logged, yet the start still counts as successful.
    if (IRunData* data = runData())
        data->singleRunAnalytics().LogRunStarted(IsTutorialRun(currentRun()), energyBeforeRun,
                                                 _energy->maxEnergyAmount());
    return true;
}

bool GameController::IsTutorialRun(const IRun* run) {
    return run && dynamic_cast<const Level::TutorialLevel*>(run->level()) != nullptr;
}

void GameController::ResumeRunFromSave() {
    AppRunState* runState = RunState("ResumeRunFromSave");
    if (!runState) return;
    _camera->SetGameCamerasActiveOverride(false);
    // The intro is skipped before the state is entered. A current run that is not a Run, or has no
    // character, is entered without this step.
    if (auto* run = dynamic_cast<Run*>(runState->currentRun()))
        if (Character::ICharacter* character = run->character()) character->SkipIntroSequence();
    _stateMachine->ChangeState<AppRunState>();
}

void GameController::RebuildRun() {
    IRun* run = currentRun();
    // Returns without logging, unlike the overload below.
    if (!run || !run->gameMode()) return;
    RebuildRun(*run->gameMode());
}

void GameController::RebuildRun(GameMode& gameMode) {
    AppRunState* runState = RunState("RebuildRun");
    if (!runState) return;
    // Only preloads the prepared run; the application state stays as it is.
    runState->PreloadGameLevel(gameMode.PrepareRun(), {});
}

void GameController::EndRun() { _stateMachine->ChangeState<AppGameOverState>(); }

void GameController::StopRun() {
    // The quit is reported before the menu state is entered, while the run is still current. The
    // menu is entered even without a run.
    if (IRun* run = currentRun())
        if (IRunData* data = run->runData()) data->RunQuit();
    _stateMachine->ChangeState<AppMenuState>();
}

void GameController::PauseRun() {
    if (AppRunState* runState = RunState("PauseRun")) runState->PauseRun();
}

void GameController::ResumeRun() {
    if (AppRunState* runState = RunState("ResumeRun")) runState->ResumeRun();
}

void GameController::Revive() {
    if (AppRunState* runState = RunState("Revive")) runState->Revive();
}

void GameController::SaveResumeRunData() {
    if (AppRunState* runState = RunState("SaveResumeRunData")) runState->SaveRunData();
}

void GameController::StartGetawayDrone() {
    if (AppRunState* runState = RunState("StartGetawayDrone")) runState->StartDroneRideGetaway();
}

void GameController::Reflect(Engine::TypeBuilder<GameController>& t) {
    t.Name("GameController")
        .Implements<IGameController>()
        .Constructor<std::shared_ptr<IStateMachine<AppState>>, std::shared_ptr<CameraMachineBehaviour>,
                     std::shared_ptr<Economy::IEnergyService>>(
            {"stateMachine", "cameraMachineBehaviour", "energyService"});
}

} // namespace Vellgate::Run
