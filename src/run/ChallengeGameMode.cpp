/*
 * Supplies what challenge modes add to GameMode: a generation stack built from a fixed chunk list,
 * and a lookup for their in-run screen. The constructor only stores its parts and hands the shared
 * ones to the base; the stack is made in InitInternal, from the stored data and the base's speed
 * provider.
 */
#include "run/ChallengeGameMode.h"

#include "engine/base/Errors.h"
#include "level/generation/LevelChunkTemplatesData.h"
#include "run/level/GenericGenerationStack.h"
#include "run/level/IGameSpeedProvider.h"
#include "run/level/IGameSpeedProviderAdmin.h"
#include "run/level/ILevelData.h"
#include "run/level/ILevelGeneratorFactory.h"
#include "ui/core/IUISystem.h"
#include "ui/core/ScreenResources.h"
#include "ui/run/IngameScreenBase.h"

namespace Vellgate::Run {

ChallengeGameMode::ChallengeGameMode(std::shared_ptr<GameOverSequence> gameOverSequence,
                                     const Level::ILevelData* levelData,
                                     const Vellgate::Level::Generation::LevelChunkTemplatesData* chunkTemplatesData,
                                     std::shared_ptr<Level::ILevelGeneratorFactory> levelGeneratorFactory,
                                     std::shared_ptr<Level::ILevelFactory> levelFactory,
                                     std::shared_ptr<Level::IGameSpeedProviderAdmin> gameSpeedProvider,
                                     MiniMapInfo miniMapInfo, RunFactory runFactory)
    : GameMode(std::move(gameOverSequence), std::move(levelFactory), std::move(gameSpeedProvider),
               std::move(runFactory)),
      _challengeLevelData(levelData), _chunkTemplatesData(chunkTemplatesData),
      _levelGeneratorFactory(std::move(levelGeneratorFactory)), _miniMapInfo(std::move(miniMapInfo)) {}

ChallengeGameMode::~ChallengeGameMode() = default;

void ChallengeGameMode::InitInternal() {
    // Returning here leaves UseGenerationStack uncalled, so a mode lacking one of the three gets
    // no stack.
    if (!_challengeLevelData || !_chunkTemplatesData || !_levelGeneratorFactory) return;
    // The base hands out the speed provider by another interface, so this cast can give null,
    // which is passed on to the factory as it is.
    auto* speed = dynamic_cast<Level::IGameSpeedProvider*>(gameSpeedProvider());
    // The content keeps the level data for the application's life.
    std::shared_ptr<const Level::ILevelData> levelData(std::shared_ptr<const void>(), _challengeLevelData);
    // levelData is built on an empty owner, so it points at the asset without ever deleting it;
    // the asset must outlive each user of the pointer.
    UseGenerationStack(levelData, _levelGeneratorFactory->CreateGenericGenerationStack(*_chunkTemplatesData,
                                                                                       _challengeLevelData, speed));
}

UI::Run::IngameScreenBase* ChallengeGameMode::IngameScreenOf(UI::Core::IUISystem* ui, const char* property) {
    if (!ui) return nullptr;
    UI::Core::ScreenResources* screens = nullptr;
    try {
        screens = &ui->screens();
    } catch (const Engine::InvalidOperationError&) {
        return nullptr; // a UI system without registries
    }
    // Null as well when nothing is bound or the bound screen is not an IngameScreenBase.
    return dynamic_cast<UI::Run::IngameScreenBase*>(screens->TryGetBound(property));
}

} // namespace Vellgate::Run
