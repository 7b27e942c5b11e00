#include "run/GameMode.h"

#include "engine/base/Errors.h"
#include "level/generation/ILevelGenerationRules.h"
#include "run/GameOverSequence.h"
#include "run/Run.h"
#include "run/level/CurrentRunGameSpeedProvider.h"
#include "run/level/IGameSpeedProviderAdmin.h"
#include "run/level/ILevel.h"
#include "run/level/ILevelFactory.h"

namespace Vellgate::Run {

GameMode::GameMode(std::shared_ptr<GameOverSequence> gameOverSequence,
                   std::shared_ptr<Level::ILevelFactory> levelFactory,
                   std::shared_ptr<Level::IGameSpeedProviderAdmin> gameSpeedProviderAdmin, RunFactory runFactory)
    : _gameOverSequence(std::move(gameOverSequence)), _levelFactory(std::move(levelFactory)),
      _gameSpeedProviderAdmin(std::move(gameSpeedProviderAdmin)), _runFactory(std::move(runFactory)) {}

GameMode::~GameMode() = default;

void GameMode::Init() {
    InitInternal();
    _initialized = true;
}

std::shared_ptr<Run> GameMode::PrepareRun() {
    return PrepareRun([this] { return CreateLevelGenerationRules(); });
}

std::shared_ptr<Run> GameMode::PrepareRun(const RulesProvider& rulesProvider) {
    if (_gameSpeedProviderAdmin) Level::CurrentRunGameSpeedProvider::OnPreparingRun(*_gameSpeedProviderAdmin);
    std::shared_ptr<Level::ILevel> level = CreateLevel();
    std::shared_ptr<Run> run = CreateRun(std::move(level));
    if (run) InitializeRunDependencies(*run, rulesProvider);
    return run;
}

void GameMode::InitializeRunDependencies(Run& run, const RulesProvider& rulesProvider) {
    _generationRules = rulesProvider ? rulesProvider() : nullptr;
    if (_gameSpeedProviderAdmin) _gameSpeedProviderAdmin->InitializeSpeed(run.resumeRunData());
}

std::shared_ptr<Level::ILevel> GameMode::CreateLevel() {
    if (!_levelFactory)
        throw Engine::InvalidOperationError("A game mode without a level factory cannot create a level.");
    return _levelFactory->CreateLevel();
}

std::shared_ptr<Run> GameMode::CreateRun(std::shared_ptr<Level::ILevel> level) {
    std::shared_ptr<GameMode> self = weak_from_this().lock();
    if (!self) throw Engine::InvalidOperationError("A game mode prepares runs only while it is shared.");
    if (!_runFactory) throw Engine::InvalidOperationError("A game mode without a run factory cannot create a run.");
    return _runFactory(std::move(level), std::move(self), _gameSpeedProviderAdmin);
}

std::shared_ptr<Vellgate::Level::Generation::ILevelGenerationRules> GameMode::CreateLevelGenerationRules() {
    return nullptr;
}

void GameMode::HandleGameOver(IRun& run) {
    if (_gameOverSequence) _gameOverSequence->HandleGameOver(run);
    Level::CurrentRunGameSpeedProvider::OnDestroyingRun();
}

} // namespace Vellgate::Run
