#include "run/NormalRunMode.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "run/level/ILevelFactory.h"
#include "run/Run.h"
#include "run/level/CurrentRunGameSpeedProvider.h"
#include "run/level/IGameSpeedProviderAdmin.h"
#include "run/level/ILevel.h"

namespace Vellgate::Run {

NormalRunMode::NormalRunMode(RunFactory runFactory, std::shared_ptr<Level::ILevelFactory> levelFactory,
                             std::shared_ptr<Level::IGameSpeedProviderAdmin> gameSpeedProvider)
    : _runFactory(std::move(runFactory)), _levelFactory(std::move(levelFactory)),
      _gameSpeedProvider(std::move(gameSpeedProvider)) {
    if (!_runFactory) throw Engine::ArgumentNullError("runFactory");
    if (!_levelFactory) throw Engine::ArgumentNullError("levelFactory");
    if (!_gameSpeedProvider) throw Engine::ArgumentNullError("gameSpeedProvider");
}

NormalRunMode::~NormalRunMode() = default;

std::shared_ptr<Run> NormalRunMode::PrepareRun() {
    std::shared_ptr<NormalRunMode> self = weak_from_this().lock();
    if (!self) throw Engine::InvalidOperationError("A game mode prepares runs only while it is shared.");
    if (_gameSpeedProvider) Level::CurrentRunGameSpeedProvider::OnPreparingRun(*_gameSpeedProvider);
    std::shared_ptr<Run> run = _runFactory(_levelFactory->CreateLevel(), self, _gameSpeedProvider);
    if (_gameSpeedProvider && run) _gameSpeedProvider->InitializeSpeed(run->resumeRunData());
    return run;
}

void NormalRunMode::HandleGameOver(IRun& run) {
    (void)run;
    ++_gameOversHandled;
    Level::CurrentRunGameSpeedProvider::OnDestroyingRun();
}

void NormalRunMode::Reflect(Engine::TypeBuilder<NormalRunMode>& t) {
    t.Name("NormalRunMode")
        .Base<GameMode>()
        .Constructor<RunFactory, std::shared_ptr<Level::ILevelFactory>,
                     std::shared_ptr<Level::IGameSpeedProviderAdmin>>({"runFactory", "levelFactory", "gameSpeedProvider"})
        .Method("Init", &NormalRunMode::Init);
}

} // namespace Vellgate::Run
