#pragma once
// The game mode of the endless normal run, the one resumable mode. It
// allows revives, plays in the NormalRun area and books its rewards under
// "Run" (an empty analytics suffix). Its runs are played on the tutorial
// level while the primary tutorial is not completed, else on a normal
// level. With the normal generation stack (normal-run chunk data, spawner
// and level generator) each run gets new normal run rules, after the
// unlocked worlds are refreshed and the milestone manager is prepared for
// the run; with only a generic stack its runs follow the sequential rules
// over the stack's chunk list.
//
// Fails: a null level factory, game-speed provider or run factory throws
// ArgumentNullError naming it.

#include "run/GameMode.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level {
class IMilestoneManager;
}

namespace Vellgate::Level::Generation {
class TutorialProvider;
}

namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::UI::Run {
class IngameScreen;
}

namespace Vellgate::Run::Level {
class ILevelFactory;
class NormalGenerationStack;
} // namespace Vellgate::Run::Level

namespace Vellgate::Run {

class NormalRunMode : public GameMode {
public:
    NormalRunMode(std::shared_ptr<GameOverSequence> gameOverSequence,
                  std::shared_ptr<Level::ILevelFactory> levelFactory,
                  std::shared_ptr<Level::IGameSpeedProviderAdmin> gameSpeedProvider, RunFactory runFactory,
                  std::shared_ptr<Persistence::Save::ISaveGame> saveGame,
                  std::shared_ptr<Vellgate::Level::Generation::TutorialProvider> tutorialProvider,
                  std::shared_ptr<UI::Run::IngameScreen> ingameScreen,
                  std::shared_ptr<Vellgate::Level::IMilestoneManager> milestoneManager = nullptr);
    ~NormalRunMode() override;

    UI::Run::IngameScreenBase* ingameScreen() const override;
    bool canRevive() const override { return true; }
    std::string analyticsAppendString() const override { return ""; }
    GameModeAreas area() const override { return GameModeAreas::NormalRun; }
    // The normal stack's chunk data, else the generic stack's.
    const Vellgate::Level::Generation::ILevelChunkDataProvider* levelChunkDataProvider() const override;

    // The primary tutorial is missing from the save's completed tutorials
    // (false without a tutorial provider or save).
    bool primaryTutorialUnfinished() const;

    // The normal stack and the level data its levels are made with; set
    // once, before Init.
    void UseNormalGenerationStack(std::shared_ptr<const Level::ILevelData> levelData,
                                  std::shared_ptr<Level::NormalGenerationStack> stack);
    Level::NormalGenerationStack* normalGenerationStack() const { return _normalStack.get(); }
    // Finishes the generation stack's loading (NormalGenerationStack::FinishLoading), then the mode's.
    void RunStarting() override;
    // Development builds: the mode's levels read sourceData through the
    // level-data debugging wrapper.
    void SetDebugLevelData(std::shared_ptr<const Level::ILevelData> sourceData);

    static void Reflect(Engine::TypeBuilder<NormalRunMode>& t);

protected:
    std::shared_ptr<Level::ILevel> CreateLevel() override;
    void InitializeRunDependencies(Run& run, const RulesProvider& rulesProvider) override;
    std::shared_ptr<Vellgate::Level::Generation::ILevelGenerationRules> CreateLevelGenerationRules() override;

private:
    std::shared_ptr<Persistence::Save::ISaveGame> _saveGame;
    std::shared_ptr<Vellgate::Level::Generation::TutorialProvider> _tutorialProvider;
    std::shared_ptr<UI::Run::IngameScreen> _ingameScreen;
    std::shared_ptr<Vellgate::Level::IMilestoneManager> _milestoneManager;
    std::shared_ptr<const Level::ILevelData> _normalLevelData;
    std::shared_ptr<Level::NormalGenerationStack> _normalStack;
};

} // namespace Vellgate::Run
