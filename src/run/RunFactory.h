#pragma once
// The function that makes a run: (level, game mode, the mode's game-speed
// provider) -> a new Run. The composition root binds one constant of it;
// each call makes a new run with a new run-data factory.

#include <functional>
#include <memory>

namespace Vellgate::Run {

class GameMode;
class Run;

namespace Level {
class IGameSpeedProviderAdmin;
class ILevel;
} // namespace Level

using RunFactory = std::function<std::shared_ptr<Run>(std::shared_ptr<Level::ILevel>, std::shared_ptr<GameMode>,
                                                      std::shared_ptr<Level::IGameSpeedProviderAdmin>)>;

} // namespace Vellgate::Run
