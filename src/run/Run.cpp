#include "run/Run.h"

#include "engine/base/Errors.h"
#include "run/GameMode.h"
#include "run/IRunData.h"
#include "run/level/IGameSpeedProviderAdmin.h"
#include "run/level/ILevel.h"

namespace Vellgate::Run {

Run::Run(std::shared_ptr<Level::ILevel> level, std::shared_ptr<GameMode> gameMode,
         std::shared_ptr<Level::IGameSpeedProviderAdmin> gameSpeedProvider, const RunDataFactory& runDataFactory)
    : _level(std::move(level)), _gameMode(std::move(gameMode)), _gameSpeedProvider(std::move(gameSpeedProvider)) {
    if (!_level) throw Engine::ArgumentNullError("level");
    if (!_gameMode) throw Engine::ArgumentNullError("gameMode");
    if (!runDataFactory) throw Engine::ArgumentNullError("runDataFactory");
    _runData = runDataFactory(*this);
    if (!_runData) throw Engine::ArgumentNullError("runData");
}

Run::~Run() = default;

Character::ICharacter* Run::character() const { return _level->character(); }

void Run::StartRun() { _started = true; }

void Run::EndRun() { _ended = true; }

void Run::SaveCurrentRunResumeData() { ++_resumeDataSaves; }

} // namespace Vellgate::Run
