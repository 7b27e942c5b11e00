#pragma once
// A way of playing a run: the endless normal run or a challenge mode. A mode
// is a service made once; Init runs once, right after it is made, and
// PrepareRun makes each run: a new level, a new Run through the run
// factory, the generation rules for that run (a new rules object per run)
// and the run's game speed, initialised from the run's resume record
// (null for a new run). Preparing does not make the run current: the run
// state does that.
//
// HandleGameOver hands a finished run to the mode's game-over sequence and
// then tells the current-run speed forwarding that the run is going away.
// It does so once per run (by run id): a second call for the run it last
// handled would pay the run again, so it does nothing and logs an error.
//
// The mode also names its in-run screen, whether it allows revives, its
// area, the suffix of its reward source ("Run" + analyticsAppendString) and
// the chunk data its levels are generated from (levelChunkDataProvider:
// the generation stack's, none without one).
//
// Fails: PrepareRun of a mode that is not owned by a shared_ptr throws
// InvalidOperationError; CreateLevel / CreateRun without a level factory or
// run factory throw InvalidOperationError naming the missing part.

#include "run/GameModeAreas.h"
#include "run/RunFactory.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vellgate::Level::Generation {
class ILevelChunkDataProvider;
class ILevelGenerationRules;
} // namespace Vellgate::Level::Generation

namespace Vellgate::UI::Run {
class IngameScreenBase;
}

namespace Vellgate::Run::Level {
class GenericGenerationStack;
class IGameSpeedProvider;
class ILevelData;
class ILevelFactory;
class IGameSpeedProviderAdmin;
class ILevel;
} // namespace Vellgate::Run::Level

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Run {

class ChallengeIntroParameters;
class GameOverSequence;
class IRun;
class Run;

class GameMode : public std::enable_shared_from_this<GameMode> {
public:
    using RulesProvider = std::function<std::shared_ptr<Vellgate::Level::Generation::ILevelGenerationRules>()>;

    GameMode(std::shared_ptr<GameOverSequence> gameOverSequence, std::shared_ptr<Level::ILevelFactory> levelFactory,
             std::shared_ptr<Level::IGameSpeedProviderAdmin> gameSpeedProviderAdmin, RunFactory runFactory);
    virtual ~GameMode();

    virtual UI::Run::IngameScreenBase* ingameScreen() const = 0;
    virtual bool canRevive() const = 0;
    virtual std::string analyticsAppendString() const = 0;
    virtual GameModeAreas area() const = 0;
    virtual const Vellgate::Level::Generation::ILevelChunkDataProvider* levelChunkDataProvider() const;

    // The generation stack and level data its levels are made with; set once,
    // before Init. Without them the mode's levels have no track.
    void UseGenerationStack(std::shared_ptr<const Level::ILevelData> levelData,
                            std::shared_ptr<Level::GenericGenerationStack> stack);
    Level::GenericGenerationStack* generationStack() const { return _generationStack.get(); }

    void Init();
    // A run with rules from the mode's own CreateLevelGenerationRules.
    std::shared_ptr<Run> PrepareRun();
    virtual std::shared_ptr<Run> PrepareRun(const RulesProvider& rulesProvider);
    void HandleGameOver(IRun& run);

    // Null for modes without a challenge intro.
    virtual const ChallengeIntroParameters* challengeIntroParameters() const { return nullptr; }
    // A prepared run of the mode is about to start: what content put off
    // (the templates TemplateRefs refer to, through the installed asset
    // database) is built now, before the run's frames.
    virtual void RunStarting();
    Level::IGameSpeedProviderAdmin* gameSpeedProvider() const { return _gameSpeedProviderAdmin.get(); }
    GameOverSequence* gameOverSequence() const { return _gameOverSequence.get(); }
    // The rules the last prepared run generates its track by; the level
    // generator takes them from here until it exists.
    Vellgate::Level::Generation::ILevelGenerationRules* generationRules() const { return _generationRules.get(); }
    bool initialized() const { return _initialized; }

protected:
    virtual void InitInternal() {}
    virtual void InitializeRunDependencies(Run& run, const RulesProvider& rulesProvider);
    virtual std::shared_ptr<Level::ILevel> CreateLevel();
    virtual std::shared_ptr<Run> CreateRun(std::shared_ptr<Level::ILevel> level);
    // With a generation stack, the sequential rules over its chunk list;
    // null without one.
    virtual std::shared_ptr<Vellgate::Level::Generation::ILevelGenerationRules> CreateLevelGenerationRules();

    Level::ILevelFactory* levelFactory() const { return _levelFactory.get(); }
    // Both set: levels are made on the generated track.
    const Level::ILevelData* levelData() const { return _levelData.get(); }
    // The mode's speed provider when its levels are made on the generated
    // track, else null.
    Level::IGameSpeedProvider* generatedTrackSpeed() const;

private:
    static const std::shared_ptr<Core::Logging::Log> _log;

    std::shared_ptr<GameOverSequence> _gameOverSequence;
    std::shared_ptr<Level::ILevelFactory> _levelFactory;
    std::shared_ptr<Level::IGameSpeedProviderAdmin> _gameSpeedProviderAdmin;
    RunFactory _runFactory;
    std::shared_ptr<Vellgate::Level::Generation::ILevelGenerationRules> _generationRules;
    std::shared_ptr<const Level::ILevelData> _levelData;
    std::shared_ptr<Level::GenericGenerationStack> _generationStack;
    std::optional<std::string> _lastGameOverRunId;
    bool _initialized = false;
};

} // namespace Vellgate::Run
