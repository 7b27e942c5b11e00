/*
 * Runs a timed challenge whose pace comes from one speed provider, shared with the base class and
 * fed here with stumbles and boosts. PrepareRun ties the pieces together: it points the in-run
 * screen at the event, lets the base build the run, then subscribes to the runner and to the end
 * of the run. The end of that run or the next preparation drops both subscriptions.
 */
#include "run/TimeTrialGameMode.h"

#include "liveops/events/ITimedChallengeEvent.h"
#include "run/IGameController.h"
#include "run/IRunEvents.h"
#include "run/ITimeTrialIngameScreen.h"
#include "run/Run.h"
#include "run/TimeTrialGameModePayload.h"
#include "run/character/ICharacter.h"
#include "run/level/LevelData.h"
#include "run/level/TimeTrialGameSpeedProvider.h"
#include "ui/run/IngameScreenBase.h"

namespace Vellgate::Run {

// The base is initialised before the members, so it is given gameSpeedProvider itself and only the
// member moves from the parameter; moving it earlier would leave _timeTrialSpeed null.
TimeTrialGameMode::TimeTrialGameMode(LiveOps::Events::ITimedChallengeEvent& challengeEvent,
                                     const TimeTrialGameModePayload& payload,
                                     std::shared_ptr<Level::TimeTrialGameSpeedProvider> gameSpeedProvider,
                                     std::shared_ptr<UI::Core::IUISystem> uiSystem,
                                     std::shared_ptr<Level::ILevelGeneratorFactory> levelGeneratorFactory,
                                     std::shared_ptr<Level::ILevelFactory> levelFactory,
                                     std::shared_ptr<GameOverSequence> gameOverSequence,
                                     std::shared_ptr<IGameController> gameController, RunFactory runFactory)
    : ChallengeGameMode(std::move(gameOverSequence), payload.levelData(), payload.chunkTemplatesData(),
                        std::move(levelGeneratorFactory), std::move(levelFactory), gameSpeedProvider,
                        payload.miniMapInfo(), std::move(runFactory)),
      _challengeEvent(challengeEvent), _payload(payload), _timeTrialSpeed(std::move(gameSpeedProvider)),
      _uiSystem(std::move(uiSystem)), _gameController(std::move(gameController)) {
    SetChallengeIntroParameters(ChallengeIntroParameters(_challengeEvent.challengeNameKey(),
                                                         _payload.introDescriptionKey(), _challengeEvent.eventIcon()));
}

TimeTrialGameMode::~TimeTrialGameMode() = default;

UI::Run::IngameScreenBase* TimeTrialGameMode::ingameScreen() const {
    return IngameScreenOf(_uiSystem.get(), IngameScreenProperty);
}

std::string TimeTrialGameMode::analyticsAppendString() const { return _challengeEvent.id(); }

GameModeAreas TimeTrialGameMode::area() const { return _payload.area(); }

std::shared_ptr<Run> TimeTrialGameMode::PrepareRun(const RulesProvider& rulesProvider) {
    // A screen that is absent or of another type makes the cast null, and the run is prepared
    // without it.
    if (auto* screen = dynamic_cast<ITimeTrialIngameScreen*>(ingameScreen())) screen->Init(&_challengeEvent);
    std::shared_ptr<Run> run = GameMode::PrepareRun(rulesProvider);
    // Dropped before the null check, so a preparation that yields no run leaves no handler of the
    // previous run behind.
    _stumbled.Unsubscribe();
    _runEnded.Unsubscribe();
    if (!run) return run;
    if (Character::ICharacter* runner = run->character())
        _stumbled = runner->onStumble().Subscribe([this](Character::CollisionType) { _timeTrialSpeed->Stumble(); });
    if (IRunEvents* events = _gameController ? _gameController->runEvents() : nullptr)
        _runEnded = events->runEnded().Subscribe([this](IRun&) { OnRunEnded(); });
    return run;
}

void TimeTrialGameMode::OnRunEnded() {
    _stumbled.Unsubscribe();
    _runEnded.Unsubscribe();
}

void TimeTrialGameMode::ActivateSpeedBoost() {
    // The speed changes before the event goes out, so listeners that read the provider find the
    // boost already given.
    _timeTrialSpeed->ActivateSpeedBoost();
    _speedBoostActivated.Publish();
}

} // namespace Vellgate::Run
