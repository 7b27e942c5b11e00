/*
 * Drives the time-trial HUD from the events of the run. Showing waits for the run's start;
 * OnRunStarted then sets up the panel, the gauge and the handlers for the run's end, the runner's
 * death and the elapsed time, and Hid drops them again. Between those two points the screen keeps
 * the run as a pointer it doesn't own, and the timer and the panel both read their time through
 * SecondsSpent. FinishRun is the shared teardown for a new run, a completed one and a death.
 */
#include "ui/run/challenges/TimeTrialInGameScreen.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "liveops/events/ITimedChallengeEvent.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/IRunEvents.h"
#include "run/TimeTrialGameMode.h"
#include "run/character/ICharacter.h"
#include "run/level/ILevel.h"
#include "run/level/TimeTrialGameSpeedProvider.h"
#include "ui/run/GameTimer.h"
#include "ui/run/SpeedGauge.h"
#include "ui/run/challenges/InGameTimedChallengeGoalPanel.h"
#include "ui/run/challenges/MiniMapElement.h"

namespace Vellgate::UI::Run::Challenges {

namespace {

// A function-local static, so the provider is constructed on first use, whatever the order in
// which other statics are initialized.
Engine::Provider<Vellgate::Run::IGameController>& TimeTrialControllerResolver() {
    static Engine::Provider<Vellgate::Run::IGameController> provider;
    return provider;
}

// Accepts null, so callers need no check for a screen without a gauge.
void SetComponentActive(Engine::Component* component, bool active) {
    if (component) component->sceneObject()->SetActive(active);
}

// Null without an event and also when the event's mode is of another type; callers then leave the
// gauge and the mini map alone.
Vellgate::Run::TimeTrialGameMode* ModeOf(LiveOps::Events::ITimedChallengeEvent* challengeEvent) {
    return challengeEvent ? dynamic_cast<Vellgate::Run::TimeTrialGameMode*>(challengeEvent->gameMode().get()) : nullptr;
}

} // namespace

// Takes over only the four widget references. Controller, event, run, death flag and subscriptions
// start at their defaults, since the handlers capture the screen that subscribed them.
TimeTrialInGameScreen::TimeTrialInGameScreen(const TimeTrialInGameScreen& other)
    : IngameScreenBase(other), _timer(other._timer), _inGameChallengeGoalPanel(other._inGameChallengeGoalPanel),
      _speedGauge(other._speedGauge), _miniMapElement(other._miniMapElement) {}

void TimeTrialInGameScreen::OnCloned(const Engine::CloneMap& map) {
    IngameScreenBase::OnCloned(map);
    _timer = map.Map(_timer);
    _inGameChallengeGoalPanel = map.Map(_inGameChallengeGoalPanel);
    _speedGauge = map.Map(_speedGauge);
    _miniMapElement = map.Map(_miniMapElement);
}

void TimeTrialInGameScreen::InitializeType(Engine::Provider<Vellgate::Run::IGameController> gameControllerResolver) {
    TimeTrialControllerResolver() = std::move(gameControllerResolver);
}

void TimeTrialInGameScreen::ResetForTests() { TimeTrialControllerResolver() = {}; }

void TimeTrialInGameScreen::Init(LiveOps::Events::ITimedChallengeEvent* challengeEvent) {
    if (!challengeEvent) throw Engine::ArgumentNullError("challengeEvent");
    _challengeEvent = challengeEvent;
}

void TimeTrialInGameScreen::Loaded() {
    // Without a provider the controller stays null; the screen can still show, but it hears of no
    // run.
    if (auto& resolver = TimeTrialControllerResolver()) _gameController = resolver();
    IngameScreenBase::Loaded();
}

void TimeTrialInGameScreen::Showing() {
    // Dropped before the check, so an earlier showing's handler is gone even when there is no
    // controller to subscribe to.
    _runStarted.Unsubscribe();
    if (_gameController && _gameController->runEvents())
        _runStarted = _gameController->runEvents()->runStarted().Subscribe(
            [this](Vellgate::Run::IRun& run) { OnRunStarted(run); });
    if (_inGameChallengeGoalPanel) _inGameChallengeGoalPanel->Hide(false);
    SetComponentActive(_speedGauge, false);
    // The map is set up at the showing, ahead of the run's start, and Hid undoes it with Cleanup.
    if (_miniMapElement)
        if (Vellgate::Run::TimeTrialGameMode* mode = ModeOf(_challengeEvent))
            _miniMapElement->Init(mode->miniMapInfo());
    IngameScreenBase::Showing();
}

void TimeTrialInGameScreen::OnRunStarted(Vellgate::Run::IRun& run) {
    // A previous run of the same showing may still have handlers; they go first, even if the new
    // run has no level or data to subscribe to.
    FinishRun();
    _isDead = false;
    _run = &run;
    if (_inGameChallengeGoalPanel) _inGameChallengeGoalPanel->Init(_challengeEvent);
    if (Vellgate::Run::TimeTrialGameMode* mode = ModeOf(_challengeEvent); mode && _speedGauge) {
        Vellgate::Run::Level::TimeTrialGameSpeedProvider* speed = &mode->timeTrialSpeed();
        // The lambda keeps a plain pointer to the mode's speed provider, so the mode must live as
        // long as the gauge may ask. After a death it answers 0, whatever the provider reports.
        _speedGauge->Init(speed->minSpeed(), speed->maxSpeed(),
                          [this, speed] { return _isDead ? 0.0f : speed->gameSpeed(); });
        SetComponentActive(_speedGauge, true);
    }
    UpdateTimer();
    UpdateGoalPanel(true);
    if (_gameController && _gameController->runEvents())
        _runCompleted = _gameController->runEvents()->runCompleted().Subscribe([this] { OnRunCompleted(); });
    if (Vellgate::Run::Level::ILevel* level = run.level())
        if (Vellgate::Run::Character::ICharacter* runner = level->character())
            _death = runner->onDeath().Subscribe([this](Vellgate::Run::Character::CollisionType) { OnDeath(); });
    // The handler ignores the value it is given and reads the time back through SecondsSpent, as
    // the other updates do.
    if (Vellgate::Run::IRunData* data = run.runData())
        _secondsSpent = data->secondsSpentInLevel().onChanged().Subscribe([this](const float&) {
            ++_valueUpdates;
            UpdateTimer();
            UpdateGoalPanel(true);
        });
}

// Falls back to 0 without a run or its data, so callers need no check.
float TimeTrialInGameScreen::SecondsSpent() const {
    const Vellgate::Run::IRunData* data = _run ? _run->runData() : nullptr;
    return data ? data->secondsSpentInLevel().value() : 0.0f;
}

void TimeTrialInGameScreen::UpdateTimer() {
    if (_timer) _timer->SetTime(SecondsSpent());
}

void TimeTrialInGameScreen::UpdateGoalPanel(bool animate) {
    if (_inGameChallengeGoalPanel) _inGameChallengeGoalPanel->UpdateValue(SecondsSpent(), animate);
}

void TimeTrialInGameScreen::OnRunCompleted() {
    const float seconds = SecondsSpent();
    FinishRun();
    if (_inGameChallengeGoalPanel) _inGameChallengeGoalPanel->Celebrate(seconds);
}

void TimeTrialInGameScreen::OnDeath() {
    // Ending the elapsed-time subscription is what freezes the timer, and without _runCompleted no
    // celebration can follow a death.
    FinishRun();
    if (_inGameChallengeGoalPanel) _inGameChallengeGoalPanel->Hide(true);
    _isDead = true;
}

// Keeps _runStarted and _run: the next run of this showing is still heard, and the last time stays
// readable.
void TimeTrialInGameScreen::FinishRun() {
    _runCompleted.Unsubscribe();
    _death.Unsubscribe();
    _secondsSpent.Unsubscribe();
    SetComponentActive(_speedGauge, false);
}

void TimeTrialInGameScreen::Hid() {
    _runStarted.Unsubscribe();
    // A run left through the pause popup never reached its end here.
    _runCompleted.Unsubscribe();
    _death.Unsubscribe();
    _secondsSpent.Unsubscribe();
    // The run isn't owned, so the pointer must not stay behind once the screen hides.
    _run = nullptr;
    if (_miniMapElement) _miniMapElement->Cleanup();
    IngameScreenBase::Hid();
}

void TimeTrialInGameScreen::Reflect(Engine::TypeBuilder<TimeTrialInGameScreen>& t) {
    t.Name("TimeTrialInGameScreen")
        .Base<IngameScreenBase>()
        .Field("_timer", &TimeTrialInGameScreen::_timer)
        .Field("_inGameChallengeGoalPanel", &TimeTrialInGameScreen::_inGameChallengeGoalPanel)
        .Field("_speedGauge", &TimeTrialInGameScreen::_speedGauge)
        .Field("_miniMapElement", &TimeTrialInGameScreen::_miniMapElement)
        .Method("InitializeType", &TimeTrialInGameScreen::InitializeType);
}

} // namespace Vellgate::UI::Run::Challenges
