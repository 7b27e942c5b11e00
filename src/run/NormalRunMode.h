#pragma once
// The game mode of the endless normal run, the one resumable mode. It
// builds its runs from a new level and its own game-speed provider through
// the run factory. Least form: its game-over sequence only counts the
// finished runs; the run-core issue adds the payout and the game-over
// screen (NormalRunGameOverSequence).
//
// Fails: null parts throw ArgumentNullError naming them; PrepareRun of a
// mode not owned by a shared_ptr throws InvalidOperationError.

#include "run/GameMode.h"
#include "run/RunFactory.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run::Level {
class ILevelFactory;
}

namespace Vellgate::Run {

class NormalRunMode : public GameMode, public std::enable_shared_from_this<NormalRunMode> {
public:
    NormalRunMode(RunFactory runFactory, std::shared_ptr<Level::ILevelFactory> levelFactory,
                  std::shared_ptr<Level::IGameSpeedProviderAdmin> gameSpeedProvider);
    ~NormalRunMode() override;

    void Init() override { _initialized = true; }
    std::shared_ptr<Run> PrepareRun() override;
    void HandleGameOver(IRun& run) override;
    UI::Run::IngameScreenBase* ingameScreen() const override { return nullptr; }
    Level::IGameSpeedProviderAdmin* gameSpeedProviderAdmin() const override { return _gameSpeedProvider.get(); }

    bool initialized() const { return _initialized; }
    int gameOversHandled() const { return _gameOversHandled; }

    static void Reflect(Engine::TypeBuilder<NormalRunMode>& t);

private:
    RunFactory _runFactory;
    std::shared_ptr<Level::ILevelFactory> _levelFactory;
    std::shared_ptr<Level::IGameSpeedProviderAdmin> _gameSpeedProvider;
    bool _initialized = false;
    int _gameOversHandled = 0;
};

} // namespace Vellgate::Run
