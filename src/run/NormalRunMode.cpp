/*
 * Chooses, for each run, which level is created and which rules generate its track. There are two
 * ways: the normal generation stack, once UseNormalGenerationStack has given one, and otherwise
 * the base mode's own level and rules. An unfinished primary tutorial switches either way to a
 * tutorial level. Most overrides therefore test _normalStack first and fall back to GameMode.
 */
#include "run/NormalRunMode.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "level/IMilestoneManager.h"
#include "level/generation/ILevelGenerationRules.h"
#include "level/generation/NormalLevelGenerator.h"
#include "level/generation/NormalRunLevelChunkDataProvider.h"
#include "level/generation/TutorialData.h"
#include "level/generation/TutorialProvider.h"
#include "persistence/save/ChangeableOnboardingData.h"
#include "persistence/save/ISaveGame.h"
#include "run/GameOverSequence.h"
#include "run/Run.h"
#include "run/level/GenericGenerationStack.h"
#include "run/level/IGameSpeedProvider.h"
#include "run/level/IGameSpeedProviderAdmin.h"
#include "run/level/ILevel.h"
#include "run/level/ILevelFactory.h"
#include "run/level/LevelDataDebugging.h"
#include "run/level/NormalGenerationStack.h"
#include "ui/run/IngameScreen.h"

namespace Vellgate::Run {

NormalRunMode::NormalRunMode(std::shared_ptr<GameOverSequence> gameOverSequence,
                             std::shared_ptr<Level::ILevelFactory> levelFactory,
                             std::shared_ptr<Level::IGameSpeedProviderAdmin> gameSpeedProvider, RunFactory runFactory,
                             std::shared_ptr<Persistence::Save::ISaveGame> saveGame,
                             std::shared_ptr<Vellgate::Level::Generation::TutorialProvider> tutorialProvider,
                             std::shared_ptr<UI::Run::IngameScreen> ingameScreen,
                             std::shared_ptr<Vellgate::Level::IMilestoneManager> milestoneManager)
    : GameMode(std::move(gameOverSequence), levelFactory, gameSpeedProvider, runFactory),
      _saveGame(std::move(saveGame)), _tutorialProvider(std::move(tutorialProvider)),
      _ingameScreen(std::move(ingameScreen)), _milestoneManager(std::move(milestoneManager)) {
    // The three checked arguments are copied to the base class and not moved, so they still hold
    // their values here. The other parts may be null, and the methods that use them test for that.
    if (!runFactory) throw Engine::ArgumentNullError("runFactory");
    if (!levelFactory) throw Engine::ArgumentNullError("levelFactory");
    if (!gameSpeedProvider) throw Engine::ArgumentNullError("gameSpeedProvider");
}

NormalRunMode::~NormalRunMode() = default;

UI::Run::IngameScreenBase* NormalRunMode::ingameScreen() const { return _ingameScreen.get(); }

bool NormalRunMode::primaryTutorialUnfinished() const {
    // When the provider, the save or the tutorial data is missing, the tutorial counts as finished
    // and a normal level is played.
    if (!_tutorialProvider || !_saveGame || !_tutorialProvider->primaryTutorialData()) return false;
    return !_saveGame->onboarding().HasCompletedTutorial(_tutorialProvider->primaryTutorialData()->tutorialKey());
}

const Vellgate::Level::Generation::ILevelChunkDataProvider* NormalRunMode::levelChunkDataProvider() const {
    // Must name the same stack that CreateLevel takes its generator from, so that chunk data and
    // track match.
    if (_normalStack) return &_normalStack->provider();
    return GameMode::levelChunkDataProvider();
}

void NormalRunMode::SetDebugLevelData(std::shared_ptr<const Level::ILevelData> sourceData) {
    // Takes the place of the level data from UseNormalGenerationStack, so of the two calls the
    // later one wins. It does not select the normal path by itself, because CreateLevel also needs
    // the stack.
    _normalLevelData = std::make_shared<Level::LevelDataDebugging>(std::move(sourceData));
}

void NormalRunMode::UseNormalGenerationStack(std::shared_ptr<const Level::ILevelData> levelData,
                                             std::shared_ptr<Level::NormalGenerationStack> stack) {
    _normalLevelData = std::move(levelData);
    _normalStack = std::move(stack);
}

void NormalRunMode::RunStarting() {
    // The stack has to be fully loaded before the base class starts the run.
    if (_normalStack) _normalStack->FinishLoading();
    GameMode::RunStarting();
}

std::shared_ptr<Level::ILevel> NormalRunMode::CreateLevel() {
    // The mode holds the speed provider by its admin interface, while levels need the other one.
    // The cast gives null when the object does not implement both, and the normal stack is then
    // passed over.
    auto* speed = dynamic_cast<Level::IGameSpeedProvider*>(gameSpeedProvider());
    if (_normalStack && _normalLevelData && speed) {
        // The tutorial level gets the same data, generator and speed as the normal one; only the
        // factory call differs.
        if (primaryTutorialUnfinished())
            return levelFactory()->CreateTutorialLevel(*_normalLevelData, _normalStack->generator(), *speed);
        return levelFactory()->CreateLevel(*_normalLevelData, _normalStack->generator(), *speed);
    }
    if (primaryTutorialUnfinished()) {
        // Without the normal stack the tutorial runs on the generic stack if that has a speed to
        // offer, else on the factory's own tutorial level.
        if (Level::IGameSpeedProvider* speed = generatedTrackSpeed())
            return levelFactory()->CreateTutorialLevel(*levelData(), generationStack()->generator(), *speed);
        return levelFactory()->CreateTutorialLevel();
    }
    return GameMode::CreateLevel();
}

void NormalRunMode::InitializeRunDependencies(Run& run, const RulesProvider& rulesProvider) {
    // Comes before the rules are requested, so rules made for this run can take newly unlocked
    // worlds into account.
    if (_normalStack) _normalStack->UpdateUnlockedWorlds();
    if (_milestoneManager) _milestoneManager->PrepareRun(run);
    // The provider is called just once. The base class and the normal generator must share one
    // rules object; a second call could create another with its own state.
    std::shared_ptr<Vellgate::Level::Generation::ILevelGenerationRules> rules =
        rulesProvider ? rulesProvider() : nullptr;
    // The lambda holds the rules by shared pointer and returns the same object however often it is
    // called.
    GameMode::InitializeRunDependencies(run, [rules] { return rules; });
    // Set on every run, so the generator does not keep the last run's rules; without a provider it
    // gets null.
    if (_normalStack) _normalStack->generator().setGenerationRules(rules);
}

std::shared_ptr<Vellgate::Level::Generation::ILevelGenerationRules> NormalRunMode::CreateLevelGenerationRules() {
    // A new rules object is requested per call, which is why InitializeRunDependencies holds on to
    // the one it got.
    if (_normalStack) return _normalStack->CreateNormalRunRules();
    return GameMode::CreateLevelGenerationRules();
}

void NormalRunMode::Reflect(Engine::TypeBuilder<NormalRunMode>& t) {
    // The argument names pair up by position with the types listed above them, so both lists have
    // to change together.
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
