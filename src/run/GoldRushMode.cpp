/*
 * Ties a gold-rush event and its payload to the general challenge mode: the payload supplies the
 * level parts given to the base, the event supplies the name, icon and id. The constructor sets
 * the intro, and PrepareRun hands the event to the in-run screen before the base class makes the
 * run. The screen is looked up at each use and not stored, so a screen bound later is still found.
 */
#include "run/GoldRushMode.h"

#include "liveops/events/ICountChallengeEvent.h"
#include "run/GoldRushModePayload.h"
#include "run/IGoldRushIngameScreen.h"
#include "run/Run.h"
#include "run/level/LevelData.h"
#include "ui/run/IngameScreenBase.h"

namespace Vellgate::Run {

GoldRushMode::GoldRushMode(LiveOps::Events::ICountChallengeEvent& challengeEvent, const GoldRushModePayload& payload,
                           std::shared_ptr<Level::ILevelGeneratorFactory> levelGeneratorFactory,
                           std::shared_ptr<Level::ILevelFactory> levelFactory,
                           std::shared_ptr<GameOverSequence> gameOverSequence,
                           std::shared_ptr<Level::IGameSpeedProviderAdmin> gameSpeedProvider,
                           std::shared_ptr<UI::Core::IUISystem> uiSystem, RunFactory runFactory)
    : ChallengeGameMode(std::move(gameOverSequence), payload.levelData(), payload.chunkTemplatesData(),
                        std::move(levelGeneratorFactory), std::move(levelFactory), std::move(gameSpeedProvider),
                        payload.miniMapInfo(), std::move(runFactory)),
      _challengeEvent(challengeEvent), _payload(payload), _uiSystem(std::move(uiSystem)) {
    // Read once at construction, so the event must be able to give its name key and icon by then.
    SetChallengeIntroParameters(ChallengeIntroParameters(_challengeEvent.challengeNameKey(),
                                                         _payload.introDescriptionKey(), _challengeEvent.eventIcon()));
}

GoldRushMode::~GoldRushMode() = default;

UI::Run::IngameScreenBase* GoldRushMode::ingameScreen() const {
    return IngameScreenOf(_uiSystem.get(), IngameScreenProperty);
}

std::string GoldRushMode::analyticsAppendString() const { return _challengeEvent.id(); }

GameModeAreas GoldRushMode::area() const { return _payload.area(); }

std::shared_ptr<Run> GoldRushMode::PrepareRun(const RulesProvider& rulesProvider) {
    // A missing screen or one of another class makes the cast null; the run is then prepared
    // without Init.
    if (auto* screen = dynamic_cast<IGoldRushIngameScreen*>(ingameScreen())) screen->Init(&_challengeEvent);
    return GameMode::PrepareRun(rulesProvider);
}

} // namespace Vellgate::Run
