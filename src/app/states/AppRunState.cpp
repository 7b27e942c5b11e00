/*
 * Carries one run from the menu's hand-over until the application leaves the state. Init builds
 * the in-run states and their transition table, and PreloadGameLevel makes a run current and
 * starts its level; both come before OnEnter, which moves the menu away and leads to StartRun.
 * StartRun plays one of three intros on the way to normal play, and pause, death, revival and
 * getaway are further moves of the same in-run machine. OnLeave settles the payouts, announces the
 * end and hands the run to _finishedRun for the menu to read.
 */
#include "app/states/AppRunState.h"

#include "app/root/Service.h"
#include "app/states/AppMenuState.h"
#include "app/states/CameraMachineBehaviour.h"
#include "app/states/GameController.h"
#include "core/app/ApplicationState.h"
#include "core/util/Easings.h"
#include "core/values/EventVariableFloat.h"
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/HammerParameters.h"
#include "engine/base/Errors.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/chunks/IntroLevelChunk.h"
#include "liveops/progression/IPlayersJourneyService.h"
#include "localization/IStrings.h"
#include "persistence/save/ISaveGame.h"
#include "run/GameMode.h"
#include "run/IGameController.h"
#include "run/IRunData.h"
#include "run/InRunServices.h"
#include "run/InRunStateDeath.h"
#include "run/InRunStateGetawayDrone.h"
#include "run/InRunStateIdle.h"
#include "run/InRunStateIntro.h"
#include "run/InRunStateNormal.h"
#include "run/InRunStatePause.h"
#include "run/Run.h"
#include "run/camera/CameraRunState.h"
#include "run/camera/CameraState.h"
#include "run/character/ICharacter.h"
#include "run/level/GameData.h"
#include "run/level/IGameSpeedProvider.h"
#include "run/level/IGameSpeedProviderAdmin.h"
#include "run/level/IGameTime.h"
#include "run/level/ILevel.h"
#include "ui/core/IUISystem.h"
#include "ui/core/View.h"
#include "ui/menu/IMainScreen.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/run/CoinBagUI.h"
#include "ui/run/HammerCounter.h"
#include "ui/run/InGameNotificationUI.h"
#include "ui/run/IngameScreen.h"
#include "ui/run/IngameScreenBase.h"
#include "ui/run/RevivalPopup.h"
#include "ui/run/TokenCounter.h"

#include <type_traits>

namespace Vellgate::App::States {

using Root::Service;
using Vellgate::Run::GameMode;
using Vellgate::Run::InRunStateDeath;
using Vellgate::Run::InRunStateGetawayDrone;
using Vellgate::Run::InRunStateIdle;
using Vellgate::Run::InRunStateIntro;
using Vellgate::Run::InRunStateNormal;
using Vellgate::Run::InRunStatePause;
using Vellgate::Run::IRun;
using Vellgate::Run::RunIntro;
namespace Camera = Vellgate::Run::Camera;
namespace Character = Vellgate::Run::Character;
namespace RunLevel = Vellgate::Run::Level;

namespace {

// A service whose subsystem may bind nothing yet (tests bind only some).
template <class T>
std::shared_ptr<T> TryGet() {
    // A std::exception from the lookup becomes null, so callers have to test the result; other
    // thrown types pass through.
    try {
        return Service::Get<T>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

// These services are required: Get is used rather than TryGet, so a failed lookup leaves the
// constructor as an exception.
AppRunState::AppRunState(IStateMachine<AppState>& machine)
    : AppState(machine), _ui(Service::Get<UI::Core::IUISystem>()), _gameTime(Service::Get<RunLevel::IGameTime>()),
      _cameraMachineBehaviour(Service::Get<CameraMachineBehaviour>()),
      _statusBarManager(Service::Get<UI::Menu::StatusBarManager>()),
      _cameraStateMachine(Service::Get<IStateMachine<Camera::CameraState>>()) {}

AppRunState::~AppRunState() = default;

// Has to run before the first OnEnter, since the in-run states and their table are made here and
// not in the constructor. Entries of the services bundle filled through TryGet may be null.
void AppRunState::Init() {
    Vellgate::Run::InRunServices services;
    services.ui = _ui;
    services.strings = TryGet<Localization::IStrings>();
    services.cameraMachineBehaviour = _cameraMachineBehaviour;
    services.cameraMachine = _cameraStateMachine;
    // The controller is made after this state; it is looked up when used.
    services.gameController = [] { return TryGet<Vellgate::Run::IGameController>(); };
    services.gameData = TryGet<RunLevel::GameData>();
    services.saveGame = TryGet<Persistence::Save::ISaveGame>();
    services.playersJourney = TryGet<LiveOps::Progression::IPlayersJourneyService>();
    // Looked up at each use, like the controller, so a popup bound after Init is still found.
    services.revivalPopup = [] { return TryGet<UI::Run::RevivalPopup>(); };
    services.gameTime = _gameTime;

    // The states are made before SetTransitions because the table takes raw pointers to them.
    // Ownership stays with these members, so a state must not be replaced while the machine lists
    // it.
    _idleState = std::make_unique<InRunStateIdle>(_ingameMachine);
    _introState = std::make_unique<InRunStateIntro>(_ingameMachine, *this, _cameraMachineBehaviour.get());
    _normalState = std::make_unique<InRunStateNormal>(
        _ingameMachine,
        [this] {
            // Runs when the normal state calls back; without a current run nothing is published.
            if (_currentRun) _runStarted.Publish(*_currentRun);
        },
        *this, services);
    _deathState = std::make_unique<InRunStateDeath>(_ingameMachine, *this, services);
    _getawayDroneState = std::make_unique<InRunStateGetawayDrone>(_ingameMachine, *this, services);
    _pauseState = std::make_unique<InRunStatePause>(_ingameMachine, _cameraMachineBehaviour.get());

    // Intro and normal also lead back to idle: the application may leave
    // the run state from them (quitting from the intro, or a run ended
    // without death), and an in-run machine left there could never start
    // the next run.
    _ingameMachine.SetTransitions({
        {_idleState.get(), {_introState.get()}},
        {_introState.get(), {_normalState.get(), _idleState.get()}},
        {_normalState.get(), {_pauseState.get(), _deathState.get(), _getawayDroneState.get(), _idleState.get()}},
        {_getawayDroneState.get(), {_idleState.get()}},
        {_deathState.get(), {_idleState.get(), _normalState.get()}},
        {_pauseState.get(), {_idleState.get(), _normalState.get()}},
    });
    _ingameMachine.Start();
}

IRun* AppRunState::currentRun() const { return _currentRun.get(); }

// The last run taken down, null before the first. It stays readable after this state is left,
// which is when the menu stores its statistics, and is replaced when the next run is taken down.
IRun* AppRunState::finishedRun() const { return _finishedRun.get(); }

GameMode* AppRunState::currentMode() const { return _currentRun ? _currentRun->gameMode() : nullptr; }

// A null run throws before the old one is touched. Otherwise the old run is taken down, the new
// one becomes current, and listeners hear _creatingRun before generation starts and _runCreated
// once StartGeneration has returned. The generation pass is reported through the callback, so
// _runCreated alone does not mean the level is finished.
void AppRunState::PreloadGameLevel(std::shared_ptr<Run::Run> run, std::function<void()> onFinishedLevelGenerationPass) {
    if (!run) throw Engine::ArgumentNullError("run");
    DestroyCurrentRunAndLevel();
    _currentRun = std::move(run);
    _creatingRun.Publish(*_currentRun);
    if (Character::ICharacter* character = _currentRun->character())
        _dieSubscription = character->onDeath().Subscribe([this](Character::CollisionType type) { Die(type); });
    _currentRun->level()->StartGeneration(*_currentRun, std::move(onFinishedLevelGenerationPass));
    _runCreated.Publish(*_currentRun);
}

// Without a current run this returns at once and leaves _finishedRun alone, so a second call, such
// as PreloadGameLevel after OnLeave, does not lose the run the menu may still read. The
// subscriptions go first, so that ending the run and destroying its level cannot call the handlers
// made here.
void AppRunState::DestroyCurrentRunAndLevel() {
    if (!_currentRun) return;
    _dieSubscription.Unsubscribe();
    _coinBagPickups.Unsubscribe();
    _newChunks.Unsubscribe();
    _currentRun->EndRun();
    if (RunLevel::ILevel* level = _currentRun->level()) level->Destroy();
    // The move keeps the run and its data alive although its level is destroyed. From here
    // currentRun and currentMode return null.
    _finishedRun = std::move(_currentRun);
    _currentRun.reset();
}

// The back key reaches the run through the UI system: the in-run screen
// pauses on it and the pause popup resumes on it.
void AppRunState::OnUpdate() {
    // PauseRun leaves the cameras on until the popup reports that it is showing; then both are
    // switched off, once. If the run has left the pause state before that, the wait is dropped and
    // the cameras stay on for the running game.
    if (_cameraOffOncePopupShown) {
        UI::Core::View* popup = _ui->currentPopup();
        if (!dynamic_cast<InRunStatePause*>(_ingameMachine.currentState())) {
            _cameraOffOncePopupShown = false;
        } else if (popup && popup->showed()) {
            _cameraOffOncePopupShown = false;
            _cameraMachineBehaviour->SetMainCameraActive(false);
            _cameraMachineBehaviour->SetParallaxCameraActive(false);
        }
    }
    _ingameMachine.Update();
}

// Gives the next-goal widget a score getter, a change subscription and a tutorial test. A mode
// whose screen is not an IngameScreen, or no mode at all, gets no binding.
void AppRunState::ShowHud() {
    // The values are read from whichever run is current when the HUD asks;
    // the HUD follows the run's own numbers through the in-run host.
    auto data = [this]() -> const Run::IRunData* { return _currentRun ? _currentRun->runData() : nullptr; };
    GameMode* mode = currentMode();
    auto* screen = mode ? dynamic_cast<UI::Run::IngameScreen*>(mode->ingameScreen()) : nullptr;
    if (!screen) return;
    // The next-goal widget follows the current run's score; not in the
    // tutorial run.
    screen->BindNextGoalScore({[data] { return data() ? data()->score().value() : 0; },
                               [data](std::function<void(int)> changed) {
                                   // Without a run the subscription is empty, matching the score
                                   // of 0 that the getter gives then.
                                   const Run::IRunData* d = data();
                                   if (!d) return Engine::Subscription();
                                   return d->score().onChanged().Subscribe(
                                       [changed = std::move(changed)](const int& score) { changed(score); });
                               }},
                              [this] { return Vellgate::Run::GameController::IsTutorialRun(_currentRun.get()); });
}

// Called when the application loses focus and when the game is being saved. Normal, paused and
// waiting runs are stored; the intro, death and getaway states store nothing.
void AppRunState::KeepResumableRun() {
    Run::InRunState* inRun = _ingameMachine.currentState();
    // A run whose start waits for the menu to let go (the navigation bar
    // sliding out) has had its energy spent: it is kept like a running one.
    const bool waitingToStart = _waitingToStart && inRun == _idleState.get();
    if (inRun == _normalState.get() || inRun == _pauseState.get() || waitingToStart) SaveRunData();
}

// The counterpart of KeepResumableRun: a run in the death or getaway state is not kept for
// resuming, so on quit it is stopped through the controller. With no controller bound nothing
// happens.
void AppRunState::StopUnresumableRunOnQuit() {
    Run::InRunState* inRun = _ingameMachine.currentState();
    if (!_currentRun || (inRun != _deathState.get() && inRun != _getawayDroneState.get())) return;
    if (auto controller = TryGet<Vellgate::Run::IGameController>()) controller->StopRun();
}

void AppRunState::OnEnter(AppState* oldState) {
    // Only an entry from the menu starts a run; from another state nothing is subscribed and no
    // token is taken.
    if (!dynamic_cast<AppMenuState*>(oldState)) return;
    _unfocused = Core::App::ApplicationState::unfocused().Subscribe([this] { KeepResumableRun(); });
    _quit = Core::App::ApplicationState::quit().Subscribe([this] { StopUnresumableRunOnQuit(); });
    if (auto save = TryGet<Persistence::Save::ISaveGame>())
        _saving = save->saving().Subscribe([this] { KeepResumableRun(); });
    ShowHud();
    // The token marks this start. The menu's slide and the intros finish through callbacks that
    // check it with StillStarting: if this entry takes 5, OnLeave moves the counter to 6, and a
    // late callback carrying 5 belongs to a start that is over.
    const unsigned token = ++_startToken;
    _cameraMachineBehaviour->SetMainCameraActive(true);
    _statusBarManager->SetStatusBarMode(UI::Menu::StatusBarMode::None, false, false);

    auto* mainScreen = dynamic_cast<UI::Menu::IMainScreen*>(_ui->currentScreen());
    // With another screen or none in front there is no menu to move away, so the run starts at
    // once.
    if (!mainScreen) {
        StartRun(token);
        return;
    }
    // No callback is passed on this instant path, so StartRun is called directly after the menu is
    // hidden.
    if (_hideMainMenuInstantly) {
        mainScreen->SetNavigationActive(false, true, {});
        mainScreen->HideMainPageButtons(true, true);
        StartRun(token);
        return;
    }
    // Set before the slide begins, because StartRun clears it. If the callback came at once,
    // setting it afterwards would leave it true after the run had started.
    _waitingToStart = true;
    mainScreen->SetNavigationActive(false, false, [this, token] {
        if (StillStarting(token)) StartRun(token);
    });
    mainScreen->HideMainPageButtons(true, false);
}

// Shows the mode's screen and ties its widgets to the current run. The challenge intro does not
// come through here; its payload carries the in-game screen instead.
void AppRunState::ShowIngameScreen() {
    if (GameMode* mode = currentMode())
        if (UI::Run::IngameScreenBase* screen = mode->ingameScreen()) {
            screen->Show();
            BindCoinBags(*screen);
            BindSideCounters(*screen);
            BindNotifications(*screen);
        }
}

// Links both directions: a pickup in the run is shown by the widget, and a landing in the widget
// pays the run. The old subscription is dropped before the checks, so an earlier run cannot feed
// this widget even when nothing new is bound.
void AppRunState::BindCoinBags(UI::Run::IngameScreenBase& screen) {
    _coinBagPickups.Unsubscribe();
    auto* hud = dynamic_cast<UI::Run::IngameScreen*>(&screen);
    UI::Run::CoinBagUI* bags = hud ? hud->_coinBagUI : nullptr;
    if (!bags || !_currentRun || !_currentRun->runData()) return;
    // A landing pays the run the bag was picked up in, and only what it
    // still has pending: nothing once the run has settled its bags.
    bags->Init([run = std::weak_ptr<Run::Run>(_currentRun)](int amount) {
        // The weak pointer keeps the widget from holding a finished run alive; a landing after the
        // run is gone pays nothing.
        if (auto held = run.lock())
            if (Run::IRunData* data = held->runData()) data->PayOutPendingCoinBagCoins(amount);
    });
    // The handle is tested at each pickup, because the widget may be gone while the run still
    // publishes.
    Engine::Handle<UI::Run::CoinBagUI> widget(bags);
    _coinBagPickups = _currentRun->runData()->onCoinBagPickedUp().Subscribe([widget](int amount, bool isModified) {
        if (UI::Run::CoinBagUI* shown = widget.get()) shown->OnCoinBagPickedUp(amount, isModified);
    });
}

// Gives the hammer and token counters their starting values, read once from the run's data; no
// subscription is made here. A counter is skipped when its widget or its currency is absent.
void AppRunState::BindSideCounters(UI::Run::IngameScreenBase& screen) {
    auto* hud = dynamic_cast<UI::Run::IngameScreen*>(&screen);
    Run::IRunData* data = _currentRun ? _currentRun->runData() : nullptr;
    if (!hud || !data) return;
    auto currencies = TryGet<Economy::CurrencyData>();
    if (UI::Run::HammerCounter* hammers = hud->_hammerCounter;
        hammers && currencies && currencies->hammerParameters()) {
        hammers->RunStarted(data->GetEventVariableForCurrency(*currencies->hammerParameters()).value());
    }
    auto characters = TryGet<Crew::ICharacterDataService>();
    // GetSelected is called only when the character list is not empty. The token currency comes
    // from the selected character, so the counter's value and icon depend on who is running.
    Economy::CurrencyLootParameters* tokenLoot = characters && !characters->GetCharacters().empty()
                                                     ? characters->GetSelected().currencyLootParameters()
                                                     : nullptr;
    Economy::CurrencyParameters* tokens = tokenLoot ? tokenLoot->currencyType() : nullptr;
    if (UI::Run::TokenCounter* counter = hud->_tokenCounter; counter && tokens) {
        counter->Init(data->GetEventVariableForCurrency(*tokens).value(), tokens->icon());
    }
}

// The old subscription goes before the early return, so the level of an earlier run cannot raise
// banners.
void AppRunState::BindNotifications(UI::Run::IngameScreenBase& screen) {
    _newChunks.Unsubscribe();
    RunLevel::ILevel* level = _currentRun ? _currentRun->level() : nullptr;
    if (!level || !screen.inGameNotificationUI()) return;
    Engine::Handle<UI::Run::InGameNotificationUI> banner(screen.inGameNotificationUI());
    _newChunks = level->onTraversedToNewChunk().Subscribe(
        [banner](Vellgate::Level::LevelChunk*, Vellgate::Level::LevelChunk* newChunk) {
            if (UI::Run::InGameNotificationUI* shown = banner.get()) shown->OnTraveledToNewZone(newChunk);
        });
}

// Runs straight from OnEnter or when the menu's slide ends. The machine enters the intro state
// first because the table leads from idle only to intro. The run must already have its level,
// whose intro chunk decides how the normal intro goes.
void AppRunState::StartRun(unsigned token) {
    _waitingToStart = false;
    if (!_currentRun) return;
    _ingameMachine.ChangeState<InRunStateIntro>();
    _currentRun->StartRun();
    Vellgate::Level::IntroLevelChunk* introChunk = _currentRun->level()->introChunk();
    auto* cameraRunState = _cameraStateMachine->GetState<Camera::CameraRunState>();

    switch (_intro) {
    case RunIntro::Normal:
        // The HUD and the normal state wait for the sequence to end, and neither comes if the
        // state has been left meanwhile.
        if (introChunk) {
            _ui->HideCurrentScreen();
            _cameraMachineBehaviour->SetOffset(Engine::Vector3(0.0f), Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
            introChunk->ExecuteIntroSequence([this, token] {
                if (!StillStarting(token)) return;
                ShowIngameScreen();
                _ingameMachine.ChangeState<InRunStateNormal>();
            });
        } else {
            // A run resumed from the save: it starts behind the pause popup,
            // paused until the player resumes it.
            ShowIngameScreen();
            if (cameraRunState) cameraRunState->SkipTransition();
            // Normal is entered first although the run is to be paused, because the table reaches
            // pause only from normal.
            _ingameMachine.ChangeState<InRunStateNormal>();
            GameMode* mode = currentMode();
            UI::Run::IngameScreenBase* screen = mode ? mode->ingameScreen() : nullptr;
            auto onPauseShown = [this, token] {
                if (StillStarting(token)) _cameraMachineBehaviour->SetGameCamerasActiveOverride(std::nullopt);
            };
            if (screen) {
                // The screen does the pausing and gets the callback that clears the camera
                // override. Without a screen the run is paused here, only if it carries resume
                // data, and the override is cleared at once.
                screen->PauseRun(onPauseShown);
            } else {
                if (_currentRun->resumeRunData()) PauseRun();
                onPauseShown();
            }
        }
        break;
    case RunIntro::Skip:
        if (cameraRunState) cameraRunState->SkipTransition();
        if (introChunk) introChunk->SkipIntro();
        ShowIngameScreen();
        // Asked for before the change of state, so the normal state already has the request when
        // it is entered.
        _normalState->StartNextRunSlowedDown();
        _ingameMachine.ChangeState<InRunStateNormal>();
        break;
    case RunIntro::Challenge: {
        if (cameraRunState) cameraRunState->SkipTransition();
        if (introChunk) introChunk->SkipIntro();
        // A challenge stays in the intro state until the countdown's callback moves it to normal,
        // so camera, character and time are set up here during the countdown.
        _introState->SetCanUpdateRun(true);
        if (_challengeIntroPayload) {
            // Copied because the callback is added and the result moved into the screen, while the
            // stored payload is dropped at the end of this method.
            UI::Run::ChallengeIntroScreen::Payload payload = *_challengeIntroPayload;
            payload.onCountdownFinished = [this, token] {
                if (StillStarting(token)) _ingameMachine.ChangeState<InRunStateNormal>();
            };
            if (auto screen = Service::Get<UI::Run::ChallengeIntroScreen>()) screen->Show(std::move(payload));
        }
        _cameraStateMachine->ChangeState<Camera::CameraRunState>();
        // The run camera has just been chosen above, so the normal state is told not to change it.
        _normalState->SetChangeCameraState(false);
        if (Character::ICharacter* character = _currentRun->character()) {
            auto* speed = dynamic_cast<RunLevel::IGameSpeedProvider*>(_currentRun->gameMode()->gameSpeedProvider());
            // A speed provider without this interface leaves the character's speed as it is; the
            // controller is switched on either way.
            if (speed) character->ChangeGameSpeed(speed->gameSpeed());
            character->ToggleCharacterController(true);
        }
        _gameTime->AddTimeModifier(0.0f, 3.0f, Core::Util::Easings::Functions::CubicEaseOut);
        _gameTime->baseTimeScale().setValue(1.0f);
        if (Character::ICharacter* character = _currentRun->character()) character->SetAnimationSpeed(1.0f);
        break;
    }
    }

    // These choices hold for one start. After the reset the next run gets the normal intro and a
    // sliding menu, unless SkipIntro or SetChallengeIntro is called again.
    _challengeIntroPayload.reset();
    _intro = RunIntro::Normal;
    _hideMainMenuInstantly = false;
}

void AppRunState::OnLeave(AppState* newState) {
    (void)newState;
    // Raised first, so callbacks still pending from the menu's slide or an intro no longer match.
    ++_startToken;
    _waitingToStart = false;
    _unfocused.Unsubscribe();
    _saving.Unsubscribe();
    _quit.Unsubscribe();
    if (_currentRun) {
        // Uses the character's z position at the moment of leaving, so it has to come before the
        // run and level are taken down.
        Character::ICharacter* character = _currentRun->character();
        if (character && character->transform())
            _currentRun->runData()->CalculateMissedCoinBags(character->transform()->position().z);
    }
    _cameraMachineBehaviour->SetMainCameraActive(false);
    // A death reported from here on must not move the machine, which is about to return to idle.
    _dieSubscription.Unsubscribe();
    // Left before the run got going (the menu was still hiding): already idle.
    if (_ingameMachine.currentState() != _idleState.get()) _ingameMachine.ChangeState<InRunStateIdle>();
    if (_currentRun) {
        // The run's counters are final before anyone hears that it ended or
        // its summary is taken: what the HUD had still to credit (a shield's
        // coins whose feedback is still playing, bag coins) counts now, and a
        // shield still running credits its coins as the run ends it. Only the
        // run's own counters move; the wallet is paid later, once.
        _currentRun->runData()->SettlePendingPayouts();
        _runEnded.Publish(*_currentRun);
        _currentRun->runData()->SettlePendingPayouts();
    }
    // Comes last, because it empties _currentRun, which the settling and _runEnded above still
    // need.
    DestroyCurrentRunAndLevel();
}

// The state changes first, since the camera step tests whether the machine really is in pause.
// Listeners hear _runPaused after the run itself has been paused.
void AppRunState::PauseRun() {
    _ingameMachine.ChangeState<InRunStatePause>();
    // The pause popup shows over a blurred picture of the run: the cameras
    // the pause switches off draw the frozen run until it has been taken.
    if (dynamic_cast<InRunStatePause*>(_ingameMachine.currentState()) && _ui->currentPopup() == nullptr) {
        _cameraMachineBehaviour->SetMainCameraActive(true);
        _cameraMachineBehaviour->SetParallaxCameraActive(true);
        _cameraOffOncePopupShown = true;
    }
    if (_currentRun) _currentRun->PauseRun();
    _runPaused.Publish();
}

// Moves the machine to normal and tells listeners; the run object is not called here. If the
// cameras still wait for the popup, OnUpdate drops that wait.
void AppRunState::ResumeRun() {
    _ingameMachine.ChangeState<InRunStateNormal>();
    _runResumed.Publish();
}

void AppRunState::SaveRunData() {
    if (_currentRun) _currentRun->SaveCurrentRunResumeData();
}

// Chooses the intro for the next StartRun, so it has to be called before the run starts. The
// character is told only when a run is already current, that is, after PreloadGameLevel.
void AppRunState::SkipIntro() {
    _intro = RunIntro::Skip;
    if (_currentRun)
        if (Character::ICharacter* character = _currentRun->character()) character->SkipIntroSequence();
}

// Like SkipIntro this has to come after PreloadGameLevel and before the run starts. It also stores
// the countdown screen's content and makes OnEnter hide the menu at once.
void AppRunState::SetChallengeIntro(std::string headerKey, std::string subHeaderKey, std::string challengeIcon,
                                    UI::Run::IIngameScreen* ingameScreen) {
    _challengeIntroPayload = std::make_unique<UI::Run::ChallengeIntroScreen::Payload>(
        std::move(headerKey), std::move(subHeaderKey), std::move(challengeIcon), ingameScreen);
    _intro = RunIntro::Challenge;
    _hideMainMenuInstantly = true;
    if (_currentRun)
        if (Character::ICharacter* character = _currentRun->character()) character->SkipIntroSequence();
}

// Takes the same step as Die without a collision; the table leads to death only from normal.
void AppRunState::ForceKillPlayer() { _ingameMachine.ChangeState<InRunStateDeath>(); }

// Completion is recorded in the run's data before _runCompleted is published, so listeners already
// find it there. From the getaway state the table leads only to idle.
void AppRunState::StartDroneRideGetaway() {
    if (_currentRun) _currentRun->runData()->RunCompleted();
    _runCompleted.Publish();
    _ingameMachine.ChangeState<InRunStateGetawayDrone>();
}

// The test is needed because normal can also be entered from pause and intro: without it a call at
// the wrong moment would resume a paused run or cut an intro short.
void AppRunState::Revive() {
    if (_ingameMachine.currentState() == _deathState.get()) _ingameMachine.ChangeState<InRunStateNormal>();
}

// Each collision type leads to the same death state.
void AppRunState::Die(Character::CollisionType collisionType) {
    (void)collisionType;
    _ingameMachine.ChangeState<InRunStateDeath>();
}

} // namespace Vellgate::App::States
