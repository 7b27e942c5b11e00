/*
 * Turns a monitor's trigger into one coroutine that slows time, waits for the screen's timing
 * game, scores the arrow and throws the ball picked up last. PickupHackBall fills the stack
 * _hackBalls; ThrowBall takes from the same end and moves the ball to _ballsInFlight, where
 * OnRunEnded can still find it. _throwRunning keeps a second throw from starting while the
 * coroutine runs. Time scale and physics step change together through SetTime, driven by at most
 * one of the two tweens. PrepareRun comes before a run's pickups and throws, as it resets the
 * score and ties the mode to the new run.
 */
#include "run/HackBallGameMode.h"

#include "analytics/IHackBallChallengeAnalytics.h"
#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "interactables/HackBallMonitorTarget.h"
#include "interactables/HackBallPickup.h"
#include "interactables/HackBallSceneObject.h"
#include "interactables/IHackBallRunData.h"
#include "interactables/ThrowHackBallData.h"
#include "liveops/events/ICountChallengeEvent.h"
#include "rendering/HackBallCharacterAnimation.h"
#include "run/HackBallGameModePayload.h"
#include "run/HackBallGameOverSequence.h"
#include "run/IGameController.h"
#include "run/IHackBallIngameScreen.h"
#include "run/IRunEvents.h"
#include "run/Run.h"
#include "run/character/HackBallAnchors.h"
#include "run/character/HackBallCharacter.h"
#include "run/character/ICharacter.h"
#include "run/level/IGameTime.h"
#include "run/level/LevelData.h"
#include "ui/run/IngameScreenBase.h"

namespace Vellgate::Run {

using Interactables::HackBallMonitorTarget;
using Interactables::HackBallSceneObject;

// The base gets a copy of gameOverSequence because the same pointer is moved into _sequence
// afterwards. Bases are initialised before members, so it is still set when the base reads it.
HackBallGameMode::HackBallGameMode(LiveOps::Events::ICountChallengeEvent& challengeEvent,
                                   const HackBallGameModePayload& payload,
                                   std::shared_ptr<Level::ILevelGeneratorFactory> levelGeneratorFactory,
                                   std::shared_ptr<Level::ILevelFactory> levelFactory,
                                   std::shared_ptr<HackBallGameOverSequence> gameOverSequence,
                                   std::shared_ptr<Level::IGameSpeedProviderAdmin> gameSpeedProvider,
                                   std::shared_ptr<UI::Core::IUISystem> uiSystem,
                                   std::shared_ptr<IGameController> gameController,
                                   std::shared_ptr<Analytics::IHackBallChallengeAnalytics> hackBallAnalytics,
                                   RunFactory runFactory, NominalStep nominalFixedDeltaTime)
    : ChallengeGameMode(gameOverSequence, payload.levelData(), payload.chunkTemplatesData(),
                        std::move(levelGeneratorFactory), std::move(levelFactory), std::move(gameSpeedProvider),
                        payload.miniMapInfo(), std::move(runFactory)),
      _challengeEvent(challengeEvent), _payload(payload), _sequence(std::move(gameOverSequence)),
      _uiSystem(std::move(uiSystem)), _gameController(std::move(gameController)),
      _hackBallAnalytics(std::move(hackBallAnalytics)), _nominalStep(std::move(nominalFixedDeltaTime)),
      _preparedStep(Engine::Time::fixedDeltaTime()) {
    SetChallengeIntroParameters(ChallengeIntroParameters(_challengeEvent.challengeNameKey(),
                                                         _payload.introDescriptionKey(), _challengeEvent.eventIcon()));
    // The run events may not exist yet at this point; PrepareRun tries again.
    HookRunEvents();
}

void HackBallGameMode::HookRunEvents() {
    // An active subscription is kept, so repeated calls do not make OnRunEnded run twice for one
    // end.
    if (_runEnded.active()) return;
    if (IRunEvents* events = _gameController ? _gameController->runEvents() : nullptr)
        _runEnded = events->runEnded().Subscribe([this](IRun& run) {
            // The event can report runs of other modes too; their end must not reset time or drop
            // the balls held here.
            if (run.gameMode() == this) OnRunEnded();
        });
}

HackBallGameMode::~HackBallGameMode() {
    // The tweens' setters and the coroutine both use this object, so they are stopped before its
    // members go.
    StopTimeTweens();
    if (_throwRunning) Core::App::RoutineUtil::StopRoutine(_throwRoutine);
}

const std::shared_ptr<Core::Logging::Log>& HackBallGameMode::Log() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("HackBallGameMode");
    return log;
}

UI::Run::IngameScreenBase* HackBallGameMode::ingameScreen() const {
    return IngameScreenOf(_uiSystem.get(), IngameScreenProperty);
}

std::string HackBallGameMode::analyticsAppendString() const { return _challengeEvent.id(); }

GameModeAreas HackBallGameMode::area() const { return _payload.area(); }

int HackBallGameMode::score() const { return _sequence ? _sequence->score() : 0; }

// A given step counts only when it is above 0; a provider that returns 0 falls back to the step
// read at preparation. It is asked again at each call, so a changed target frame rate takes effect
// with the next SetTime.
float HackBallGameMode::nominalFixedDeltaTime() const {
    if (_nominalStep) {
        const float step = _nominalStep();
        if (step > 0.0f) return step;
    }
    return _preparedStep;
}

IHackBallIngameScreen* HackBallGameMode::hackBallScreen() const {
    if (_screenOverride) return _screenOverride;
    return dynamic_cast<IHackBallIngameScreen*>(ingameScreen());
}

// Without a screen set in its place, the playing screen is the bound one and the result is null,
// so callers do not show the same thing twice.
IHackBallIngameScreen* HackBallGameMode::BoundScreenBeside(IHackBallIngameScreen* playing) const {
    auto* bound = dynamic_cast<IHackBallIngameScreen*>(ingameScreen());
    return bound != playing ? bound : nullptr;
}

Interactables::IHackBallRunData* HackBallGameMode::runData() const {
    return _hackBallAnalytics ? _hackBallAnalytics->hackBallRunData() : nullptr;
}

std::shared_ptr<Run> HackBallGameMode::PrepareRun(const RulesProvider& rulesProvider) {
    HookRunEvents();
    // A run is prepared in the menu, at normal time: its step is nominal.
    if (!_throwRunning && !_slowDownTween && !_speedUpTween) _preparedStep = Engine::Time::fixedDeltaTime();
    if (IHackBallIngameScreen* screen = hackBallScreen()) screen->Init(_challengeEvent, *this);
    // A screen set in place of the in-run one (the autopilot's) plays the
    // throws; the in-run screen still shows the run.
    if (IHackBallIngameScreen* shown = BoundScreenBeside(hackBallScreen())) shown->Init(_challengeEvent, *this);
    std::shared_ptr<Run> run = GameMode::PrepareRun(rulesProvider);
    // The sequence outlives single runs, so the last run's score has to be cleared here.
    if (_sequence) _sequence->ResetScore();
    // Held weakly: the mode does not keep a finished run alive.
    _run = run;
    // An animation set earlier belongs to the previous runner. Dropping it makes
    // characterAnimation search the new one, so setCharacterAnimation takes effect only when
    // called after this.
    _characterAnimation = nullptr;
    return run;
}

// A set animation wins; otherwise the runner is asked at each call and the answer is not stored.
// Null means the run is gone, has no runner or uses another animation class, and the throw then
// goes on without a punch.
Rendering::HackBallCharacterAnimation* HackBallGameMode::characterAnimation() const {
    if (_characterAnimation) return _characterAnimation;
    std::shared_ptr<Run> run = _run.lock();
    Character::ICharacter* runner = run ? run->character() : nullptr;
    return runner ? dynamic_cast<Rendering::HackBallCharacterAnimation*>(runner->characterAnimation()) : nullptr;
}

// The clock captures the run weakly and not the mode, so a ball in flight can keep using it after
// either is gone. Once the run is gone it ticks on the engine's frame time.
std::function<float()> HackBallGameMode::GameClock() const {
    return [run = _run] {
        if (std::shared_ptr<Run> current = run.lock()) return current->gameTime().deltaTime();
        return Engine::Time::deltaTime();
    };
}

void HackBallGameMode::PickupHackBall(Interactables::HackBallPickup& hackBallPickup, Engine::Transform* player) {
    auto* character =
        player ? player->sceneObject()->GetComponentInParent<Character::HackBallCharacter>(true) : nullptr;
    Character::HackBallAnchors* anchors = character ? character->hackBallAnchors() : nullptr;
    if (!anchors || !anchors->leftAnchor || !anchors->rightAnchor) {
        Log()->Error(MissingAnchorMessage);
        return;
    }
    // Hands alternate with the number held: 0 gives left, 1 right, 2 left. Since throws take the
    // last ball, the next pickup goes back to the hand just emptied: with left, right, left held,
    // a throw leaves 2 and the next ball is again a left one.
    const bool left = availableHackBalls() % 2 == 0;
    HackBallSceneObject* ball = hackBallPickup.DetachHackBall(left ? anchors->leftAnchor : anchors->rightAnchor);
    // The hand is stored with the ball, as the count may have changed by the time it is thrown.
    // Only an actual ball is pushed.
    if (ball) _hackBalls.emplace_back(Engine::Handle<HackBallSceneObject>(ball), left ? Side::Left : Side::Right);
    hackBallPickup.setActive(false);
    if (Interactables::IHackBallRunData* data = runData()) data->AddHackBallPickedUp();
    RaiseHackBallPickedUp();
}

bool HackBallGameMode::OnHackBallEventTriggered(const Interactables::ThrowHackBallData& data,
                                                HackBallMonitorTarget& target) {
    // Tested before the ball count, so a refused trigger does not overwrite the monitor's points
    // with 0.
    if (_throwRunning) {
        Log()->Error("A throw trigger fired while a throw runs; it is refused");
        return false;
    }
    if (availableHackBalls() > 0) {
        // Set before the start, so that the coroutine's own reset to false can't be overwritten by
        // a later true.
        _throwRunning = true;
        _throwRoutine =
            Core::App::RoutineUtil::StartRoutine(QuickTimeEvent(&data, Engine::Handle<HackBallMonitorTarget>(&target)));
        return true;
    }
    if (Interactables::IHackBallRunData* runRecord = runData()) runRecord->UpdateScreenPoints(target.id(), 0);
    return false;
}

void HackBallGameMode::SetTime(float scale) {
    Engine::Time::setTimeScale(scale);
    Engine::Time::setFixedDeltaTime(nominalFixedDeltaTime() * scale);
}

// The pointers are also cleared because PrepareRun reads the physics step only when no tween is
// held.
void HackBallGameMode::StopTimeTweens() {
    if (_slowDownTween) _slowDownTween->Kill();
    if (_speedUpTween) _speedUpTween->Kill();
    _slowDownTween.reset();
    _speedUpTween.reset();
}

void HackBallGameMode::StartSlowDown() {
    StopTimeTweens();
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) {
        SetTime(_payload._slowMotionTimeScale);
        return;
    }
    // Starts from the current scale, so a throw begun while time is still speeding up goes on
    // without a jump.
    _slowDownTween = tweens->To<float>([] { return Engine::Time::timeScale(); }, [this](float x) { SetTime(x); },
                                       _payload._slowMotionTimeScale, _payload._slowDownDuration);
    // On scaled time the tween would slow itself down as it lowers the scale.
    _slowDownTween->SetIgnoreTimeScale(true);
}

void HackBallGameMode::ResumeTimeScale() {
    StopTimeTweens();
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    // Without a tween manager the scale jumps to normal at once, so time does not stay slowed.
    if (!tweens) {
        SetTime(1.0f);
        return;
    }
    // One tween moves both: the step stays the nominal step times the scale.
    _speedUpTween = tweens->To<float>([] { return Engine::Time::timeScale(); }, [this](float x) { SetTime(x); }, 1.0f,
                                      _payload._speedUpDuration);
    _speedUpTween->SetIgnoreTimeScale(true);
}

// The monitor comes as a handle because it may be destroyed while the timing game runs. The data
// is a plain pointer and must stay valid until the screen has been given it.
Engine::Routine HackBallGameMode::QuickTimeEvent(const Interactables::ThrowHackBallData* data,
                                                 Engine::Handle<HackBallMonitorTarget> target) {
    StartSlowDown();
    IHackBallIngameScreen* screen = hackBallScreen();
    // Stays in force when there is no screen, so the throw is scored at the outer edge.
    float offset = HackBallGameModePayload::ArrowLimit;
    if (screen) {
        Engine::Routine timingGame = screen->StartQuickTimeEvent(*data);
        co_yield timingGame;
        // Looked up again because the screen may have changed or gone during the wait; the old
        // pointer must not be used.
        screen = hackBallScreen();
        if (screen) offset = screen->GetArrowAbsoluteXPosition();
    }
    const HackBallScoreData* row = GetHackBallScoreData(offset);
    const int points = row ? row->scoreGained : 0;
    // Points count before the ball flies, so they stand even if the run ends before the hit.
    if (_sequence) _sequence->AddScore(points);
    HackBallMonitorTarget* monitor = target.get();
    // With the monitor gone, the sequence keeps the points, but none are recorded for a monitor
    // and no ball is thrown.
    if (monitor)
        if (Interactables::IHackBallRunData* data = runData()) data->UpdateScreenPoints(monitor->id(), points);
    std::function<void()> onHit;
    if (row && screen) {
        screen->PlayFeedbackSequence(row->textToDisplay);
        // The in-run screen shows the verdict and the hit also when a screen
        // set in its place played the timing game.
        if (IHackBallIngameScreen* shown = BoundScreenBeside(screen)) shown->PlayFeedbackSequence(row->textToDisplay);
        const float shake = row->shakeAmount;
        const UI::Core::ColorAsset* color = row->scoreColor;
        // The hit comes after this coroutine has moved on, so the values are copied and the
        // screens are looked up at that moment.
        onHit = [this, points, shake, color] {
            IHackBallIngameScreen* hitScreen = hackBallScreen();
            if (hitScreen) hitScreen->OnHackBallHit(points, shake, color);
            if (IHackBallIngameScreen* shown = BoundScreenBeside(hitScreen)) shown->OnHackBallHit(points, 0.0f, color);
        };
    }
    // Cleared before the ball flies: a further trigger may start the next throw while this ball is
    // in the air and time is speeding up.
    _throwRunning = false;
    // ThrowBall resumes time itself, so each branch does it once.
    if (monitor) ThrowBall(*monitor, std::move(onHit));
    else ResumeTimeScale();
}

void HackBallGameMode::ThrowBall(HackBallMonitorTarget& target, std::function<void()> onHitCallBack) {
    // Comes first, so that time recovers even when no ball is left to throw.
    ResumeTimeScale();
    // Balls gone meanwhile (their pool took them back) are skipped.
    while (!_hackBalls.empty() && !_hackBalls.back().first)
        _hackBalls.pop_back();
    if (_hackBalls.empty()) return;
    // The pair is copied out, since pop_back destroys the entry.
    auto [handle, side] = _hackBalls.back();
    _hackBalls.pop_back();
    if (Rendering::HackBallCharacterAnimation* animation = characterAnimation()) animation->PlayPunchAnimation(side);
    _ballThrown.Publish();
    // Clears out balls that are gone or no longer flying, so the list does not grow over a run.
    // The new ball is added after this sweep, because its flight starts only with Throw below.
    std::erase_if(_ballsInFlight, [](const auto& flying) { return !flying || !flying->tween(); });
    _ballsInFlight.push_back(handle);
    handle->Throw(target, std::move(onHitCallBack), GameClock());
}

// Depends on rows sorted by rising limit, which the payload's load check enforces. With limits 10,
// 40 and 100, an offset of 10 takes the first row and 11 the second. The result points into the
// payload's table.
const HackBallScoreData* HackBallGameMode::GetHackBallScoreData(float absPosition) const {
    for (const HackBallScoreData& row : _payload._hackBallScoreData)
        if (absPosition <= row.absMaxPosition) return &row;
    Log()->Error(MissingScoreRowMessage + Engine::Format("{0}", absPosition));
    return nullptr;
}

void HackBallGameMode::OnRunEnded() {
    // The coroutine is stopped first and the tweens next; either could otherwise change the time
    // scale again after it is set to 1 below.
    if (_throwRunning) Core::App::RoutineUtil::StopRoutine(_throwRoutine);
    _throwRunning = false;
    _throwRoutine = {};
    StopTimeTweens();
    SetTime(1.0f);
    for (auto& [ball, side] : _hackBalls)
        if (HackBallSceneObject* held = ball.get()) held->Despawn();
    _hackBalls.clear();
    // A ball without a tween is no longer flying and is left alone.
    for (auto& ball : _ballsInFlight)
        if (HackBallSceneObject* flying = ball.get(); flying && flying->tween()) flying->Despawn();
    _ballsInFlight.clear();
}

} // namespace Vellgate::Run
