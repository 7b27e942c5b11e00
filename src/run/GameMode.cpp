/*
 * Builds runs for a mode and closes them again. PrepareRun creates the level, wraps it in a Run
 * through the factory, then sets up that run's rules and speed; HandleGameOver later pays the run
 * and releases the speed forwarding. The virtual steps in between let a derived mode replace one
 * part and keep the order. The speed admin is shared by the forwarding, the run factory and, on a
 * generated track, the level.
 */
#include "run/GameMode.h"

#include "core/logging/Log.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/base/Errors.h"
#include "level/generation/ILevelGenerationRules.h"
#include "level/generation/SequentialRunRules.h"
#include "run/GameOverSequence.h"
#include "run/IRun.h"
#include "run/Run.h"
#include "run/level/CurrentRunGameSpeedProvider.h"
#include "run/level/GenericGenerationStack.h"
#include "run/level/IGameSpeedProvider.h"
#include "run/level/IGameSpeedProviderAdmin.h"
#include "run/level/ILevel.h"
#include "run/level/ILevelData.h"
#include "run/level/ILevelFactory.h"

namespace Vellgate::Run {

const std::shared_ptr<Core::Logging::Log> GameMode::_log = Core::Logging::Log::Create("GameMode");

GameMode::GameMode(std::shared_ptr<GameOverSequence> gameOverSequence,
                   std::shared_ptr<Level::ILevelFactory> levelFactory,
                   std::shared_ptr<Level::IGameSpeedProviderAdmin> gameSpeedProviderAdmin, RunFactory runFactory)
    : _gameOverSequence(std::move(gameOverSequence)), _levelFactory(std::move(levelFactory)),
      _gameSpeedProviderAdmin(std::move(gameSpeedProviderAdmin)), _runFactory(std::move(runFactory)) {}

GameMode::~GameMode() = default;

void GameMode::UseGenerationStack(std::shared_ptr<const Level::ILevelData> levelData,
                                  std::shared_ptr<Level::GenericGenerationStack> stack) {
    _levelData = std::move(levelData);
    _generationStack = std::move(stack);
}

void GameMode::RunStarting() {
    if (Engine::Resources::installed()) Engine::Resources::current().BuildReferencedTemplates();
}

const Vellgate::Level::Generation::ILevelChunkDataProvider* GameMode::levelChunkDataProvider() const {
    return _generationStack ? &_generationStack->provider() : nullptr;
}

// The flag is set only after InitInternal returns, so an exception there leaves the mode
// uninitialised.
void GameMode::Init() {
    InitInternal();
    _initialized = true;
}

// Goes through the virtual overload and the virtual CreateLevelGenerationRules, so a derived
// mode's version of either is used here too.
std::shared_ptr<Run> GameMode::PrepareRun() {
    return PrepareRun([this] { return CreateLevelGenerationRules(); });
}

// The speed forwarding is told of the mode's provider before the level is created. If the factory
// returns null, the dependencies are skipped, the previous rules stay in place and the caller gets
// null.
std::shared_ptr<Run> GameMode::PrepareRun(const RulesProvider& rulesProvider) {
    if (_gameSpeedProviderAdmin) Level::CurrentRunGameSpeedProvider::OnPreparingRun(*_gameSpeedProviderAdmin);
    std::shared_ptr<Level::ILevel> level = CreateLevel();
    std::shared_ptr<Run> run = CreateRun(std::move(level));
    if (run) InitializeRunDependencies(*run, rulesProvider);
    return run;
}

// An empty rulesProvider gives null rules, and these are still handed to the generator so that it
// does not go on with the rules of the run before.
void GameMode::InitializeRunDependencies(Run& run, const RulesProvider& rulesProvider) {
    _generationRules = rulesProvider ? rulesProvider() : nullptr;
    if (_generationStack) _generationStack->generator().setGenerationRules(_generationRules);
    if (_gameSpeedProviderAdmin) _gameSpeedProviderAdmin->InitializeSpeed(run.resumeRunData());
}

std::shared_ptr<Level::ILevel> GameMode::CreateLevel() {
    if (!_levelFactory)
        throw Engine::InvalidOperationError("A game mode without a level factory cannot create a level.");
    // A non-null speed also means that _levelData and _generationStack are set, which is why both
    // are dereferenced without a check.
    if (Level::IGameSpeedProvider* speed = generatedTrackSpeed())
        return _levelFactory->CreateLevel(*_levelData, _generationStack->generator(), *speed);
    return _levelFactory->CreateLevel();
}

std::shared_ptr<Run> GameMode::CreateRun(std::shared_ptr<Level::ILevel> level) {
    // Locking the weak pointer gives null for a mode not owned by a shared_ptr, so the error can
    // say what is wrong; shared_from_this would throw a bare bad_weak_ptr.
    std::shared_ptr<GameMode> self = weak_from_this().lock();
    if (!self) throw Engine::InvalidOperationError("A game mode prepares runs only while it is shared.");
    if (!_runFactory) throw Engine::InvalidOperationError("A game mode without a run factory cannot create a run.");
    return _runFactory(std::move(level), std::move(self), _gameSpeedProviderAdmin);
}

std::shared_ptr<Vellgate::Level::Generation::ILevelGenerationRules> GameMode::CreateLevelGenerationRules() {
    if (!_generationStack) return nullptr;
    return std::make_shared<Vellgate::Level::Generation::SequentialRunRules>(_generationStack->sequentialChunkList());
}

// The cast gives null when there is no admin or its class does not also implement
// IGameSpeedProvider; CreateLevel then falls back to the level without a generated track.
Level::IGameSpeedProvider* GameMode::generatedTrackSpeed() const {
    if (!_levelData || !_generationStack) return nullptr;
    return dynamic_cast<Level::IGameSpeedProvider*>(_gameSpeedProviderAdmin.get());
}

void GameMode::HandleGameOver(IRun& run) {
    if (_lastGameOverRunId == run.runId()) {
        _log->Error("The game over of run " + run.runId() + " was handled already; it is not paid again.");
        return;
    }
    // The id is stored before the sequence runs, so a nested call for the same run, or a repeat
    // after an exception, is turned away too.
    _lastGameOverRunId = run.runId();
    if (_gameOverSequence) _gameOverSequence->HandleGameOver(run);
    Level::CurrentRunGameSpeedProvider::OnDestroyingRun();
}

} // namespace Vellgate::Run
