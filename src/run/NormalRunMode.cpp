#include "run/NormalRunMode.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "level/generation/TutorialData.h"
#include "level/generation/TutorialProvider.h"
#include "persistence/save/ChangeableOnboardingData.h"
#include "persistence/save/ISaveGame.h"
#include "run/GameOverSequence.h"
#include "run/level/GenericGenerationStack.h"
#include "run/level/IGameSpeedProvider.h"
#include "run/level/IGameSpeedProviderAdmin.h"
#include "run/level/ILevel.h"
#include "run/level/ILevelFactory.h"
#include "ui/run/IngameScreen.h"

namespace Vellgate::Run {

NormalRunMode::NormalRunMode(std::shared_ptr<GameOverSequence> gameOverSequence,
                             std::shared_ptr<Level::ILevelFactory> levelFactory,
                             std::shared_ptr<Level::IGameSpeedProviderAdmin> gameSpeedProvider, RunFactory runFactory,
                             std::shared_ptr<Persistence::Save::ISaveGame> saveGame,
                             std::shared_ptr<Vellgate::Level::Generation::TutorialProvider> tutorialProvider,
                             std::shared_ptr<UI::Run::IngameScreen> ingameScreen)
    : GameMode(std::move(gameOverSequence), levelFactory, gameSpeedProvider, runFactory),
      _saveGame(std::move(saveGame)), _tutorialProvider(std::move(tutorialProvider)),
      _ingameScreen(std::move(ingameScreen)) {
    if (!runFactory) throw Engine::ArgumentNullError("runFactory");
    if (!levelFactory) throw Engine::ArgumentNullError("levelFactory");
    if (!gameSpeedProvider) throw Engine::ArgumentNullError("gameSpeedProvider");
}

NormalRunMode::~NormalRunMode() = default;

UI::Run::IngameScreenBase* NormalRunMode::ingameScreen() const { return _ingameScreen.get(); }

bool NormalRunMode::primaryTutorialUnfinished() const {
    if (!_tutorialProvider || !_saveGame || !_tutorialProvider->primaryTutorialData()) return false;
    return !_saveGame->onboarding().HasCompletedTutorial(_tutorialProvider->primaryTutorialData()->tutorialKey());
}

std::shared_ptr<Level::ILevel> NormalRunMode::CreateLevel() {
    if (primaryTutorialUnfinished()) {
        if (Level::IGameSpeedProvider* speed = generatedTrackSpeed())
            return levelFactory()->CreateTutorialLevel(*levelData(), generationStack()->generator(), *speed);
        return levelFactory()->CreateTutorialLevel();
    }
    return GameMode::CreateLevel();
}

void NormalRunMode::Reflect(Engine::TypeBuilder<NormalRunMode>& t) {
    t.Name("NormalRunMode")
        .Base<GameMode>()
        .Constructor<
            std::shared_ptr<GameOverSequence>, std::shared_ptr<Level::ILevelFactory>,
            std::shared_ptr<Level::IGameSpeedProviderAdmin>, RunFactory, std::shared_ptr<Persistence::Save::ISaveGame>,
            std::shared_ptr<Vellgate::Level::Generation::TutorialProvider>, std::shared_ptr<UI::Run::IngameScreen>>(
            {"gameOverSequence", "levelFactory", "gameSpeedProvider", "runFactory", "saveGame", "tutorialProvider",
             "ingameScreen"})
        .Method("Init", &NormalRunMode::Init);
}

} // namespace Vellgate::Run
