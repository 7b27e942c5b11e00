#pragma once
// The application state during a run. It owns the in-run machine (idle,
// intro, normal, pause, death, getaway drone) and forwards frames and
// physics steps to it, holds the prepared or running run and the last
// destroyed one, raises the run events and gives the in-run states their
// run.
//
// Runs are prepared in the menu (PreloadGameLevel), started when the state
// is entered from the menu with the chosen intro (Normal, Skip, Challenge;
// back to Normal after each start), and destroyed when the state is left.
//
// Events (IRunEvents), for one run: creatingRun, runCreated (prepared);
// runStarted (the normal in-run state started it); runPaused / runResumed;
// runCompleted (getaway drone); runEnded (the state is left). A prepared
// run replaced before it starts raises no runEnded.
//
// Leaving the state returns the in-run machine to idle from whichever
// in-run state it is in, so the next run starts from idle.
//
// While it is current, the way out of a run keeps what the run collected:
// the application losing focus, and every save (the save game writes on
// pause and quit), store the run's resume record while the runner runs or
// is paused, or while the run, its energy spent, waits for the menu's
// navigation bar to slide out, so the next start resumes the run with all
// it collected. A
// run that cannot be resumed (its runner dead, the revive undecided, or on
// the getaway drone) is stopped when the application quits: the menu pays
// what it collected, as for a run given up, and saves.
//
// Fails: construction needs the service locator to resolve the UI system,
// game time, the camera host, the status bar manager and the camera state
// machine (their errors reach the caller); PreloadGameLevel(nullptr)
// throws ArgumentNullError("run"). Requests the in-run table does not allow
// are logged and ignored.

#include "app/states/AppState.h"
#include "core/states/StateMachine.h"
#include "engine/base/Event.h"
#include "run/IRunEvents.h"
#include "run/IRunProvider.h"
#include "run/InRunState.h"
#include "run/RunIntro.h"
#include "run/character/CollisionType.h"
#include "ui/run/ChallengeIntroScreen.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Object;
}

namespace Vellgate::Run {
class GameMode;
class InRunStateIdle;
class InRunStateIntro;
class InRunStateNormal;
class InRunStateDeath;
class InRunStateGetawayDrone;
class InRunStatePause;
namespace Camera {
class CameraState;
}
namespace Level {
class IGameTime;
}
} // namespace Vellgate::Run

namespace Vellgate::UI::Core {
class IUISystem;
}
namespace Vellgate::UI::Menu {
class StatusBarManager;
}
namespace Vellgate::UI::Run {
class IIngameScreen;
class IngameScreenBase;
} // namespace Vellgate::UI::Run

namespace Vellgate::App::States {

using Core::States::StateMachine;

class CameraMachineBehaviour;

class AppRunState final : public AppState, public Run::IRunEvents, public Run::IRunProvider {
public:
    explicit AppRunState(IStateMachine<AppState>& machine);
    ~AppRunState() override;

    void Init() override;
    void OnEnter(AppState* oldState) override;
    void OnLeave(AppState* newState) override;

    // Escape pauses a run in its normal state and resumes a paused one,
    // through the game controller, as the in-run screen's pause button
    // will.
    void OnUpdate() override;
    void OnFixedUpdate() override { _ingameMachine.FixedUpdate(); }

    Run::IRun* currentRun() const;
    Run::IRun* finishedRun() const;
    // The current run's game mode, or null without a run.
    Run::GameMode* currentMode() const;
    Run::InRunState* currentInRunState() const { return _ingameMachine.currentState(); }
    Run::InRunState* previousInRunState() const { return _ingameMachine.previousState(); }
    IStateMachine<Run::InRunState>& ingameMachine() { return _ingameMachine; }
    Run::Run* GetCurrentRun() const override { return _currentRun.get(); }

    // Destroys the current run (it becomes finishedRun), makes run current
    // and starts its level generation; onFinishedLevelGenerationPass (may
    // be empty) runs after the generator's first pass.
    void PreloadGameLevel(std::shared_ptr<Run::Run> run, std::function<void()> onFinishedLevelGenerationPass);
    void PauseRun();
    void ResumeRun();
    // The least HUD (score, distance, coins) over the current run; entering
    // the run shows it, a game over turns it into the run's summary.
    void ShowHud();
    void SaveRunData();
    void SkipIntro();
    void SetChallengeIntro(std::string headerKey, std::string subHeaderKey, std::string challengeIcon,
                           UI::Run::IIngameScreen* ingameScreen);
    void ForceKillPlayer();
    void StartDroneRideGetaway();
    // Only from the death state; otherwise nothing.
    void Revive();
    void Die(Run::Character::CollisionType collisionType);

    Engine::EventView<Run::IRun&> creatingRun() override { return _creatingRun.view(); }
    Engine::EventView<Run::IRun&> runCreated() override { return _runCreated.view(); }
    Engine::EventView<Run::IRun&> runStarted() override { return _runStarted.view(); }
    Engine::EventView<> runPaused() override { return _runPaused.view(); }
    Engine::EventView<> runResumed() override { return _runResumed.view(); }
    Engine::EventView<> runCompleted() override { return _runCompleted.view(); }
    Engine::EventView<Run::IRun&> runEnded() override { return _runEnded.view(); }

    Run::RunIntro intro() const { return _intro; }

private:
    void StartRun(unsigned token);
    // The application is leaving the run (focus lost, a save, a quit).
    void KeepResumableRun();
    void StopUnresumableRunOnQuit();
    void ShowIngameScreen();
    // The HUD's coin bag widget takes the current run's bag pickups and pays
    // their coins into that run (PayOutPendingCoinBagCoins) when they land.
    void BindCoinBags(UI::Run::IngameScreenBase& screen);
    // The HUD's hammer and token counters start from the run's amounts (the
    // HUD follows the pickups while it is shown).
    void BindSideCounters(UI::Run::IngameScreenBase& screen);
    // The screen's notification banner hears of every chunk the runner
    // enters in the current run's level.
    void BindNotifications(UI::Run::IngameScreenBase& screen);
    void DestroyCurrentRunAndLevel();
    bool StillStarting(unsigned token) const { return token == _startToken && _currentRun; }
    // Entered from the menu, the run waits for the navigation bar to slide out.
    bool _waitingToStart = false;

    StateMachine<Run::InRunState> _ingameMachine;
    std::unique_ptr<Run::InRunStateIdle> _idleState;
    std::unique_ptr<Run::InRunStateIntro> _introState;
    std::unique_ptr<Run::InRunStateNormal> _normalState;
    std::unique_ptr<Run::InRunStateDeath> _deathState;
    std::unique_ptr<Run::InRunStateGetawayDrone> _getawayDroneState;
    std::unique_ptr<Run::InRunStatePause> _pauseState;

    std::shared_ptr<Run::Run> _currentRun;
    std::shared_ptr<Run::Run> _finishedRun;
    Run::RunIntro _intro = Run::RunIntro::Normal;
    bool _hideMainMenuInstantly = false;
    std::unique_ptr<UI::Run::ChallengeIntroScreen::Payload> _challengeIntroPayload;
    // Callbacks of a start (menu animation, intro sequence, countdown) that
    // arrive after the state was left or another start began are dropped.
    unsigned _startToken = 0;
    // Paused with the main camera still drawing until the popup over the
    // run has taken its picture of it.
    bool _cameraOffOncePopupShown = false;

    std::shared_ptr<UI::Core::IUISystem> _ui;
    std::shared_ptr<Run::Level::IGameTime> _gameTime;
    std::shared_ptr<CameraMachineBehaviour> _cameraMachineBehaviour;
    std::shared_ptr<UI::Menu::StatusBarManager> _statusBarManager;
    std::shared_ptr<IStateMachine<Run::Camera::CameraState>> _cameraStateMachine;

    Engine::Subscription _dieSubscription;
    Engine::Subscription _coinBagPickups;
    Engine::Subscription _newChunks;
    Engine::Subscription _unfocused;
    Engine::Subscription _saving;
    Engine::Subscription _quit;
    Engine::Event<Run::IRun&> _creatingRun;
    Engine::Event<Run::IRun&> _runCreated;
    Engine::Event<Run::IRun&> _runStarted;
    Engine::Event<> _runPaused;
    Engine::Event<> _runResumed;
    Engine::Event<> _runCompleted;
    Engine::Event<Run::IRun&> _runEnded;
};

} // namespace Vellgate::App::States
