#pragma once
// The developers' time controls: the engine's time scale (+0.1, +0.5,
// -0.1, -0.5, 1, 0) and the game clock's base time scale (+0.1, -0.1, 1,
// 0); a decrease never goes below 0. The game clock comes from the
// provider the development start-up installs; without one the game-clock
// controls do nothing.

#include <functional>

namespace Vellgate::Run::Level {
class IGameTime;
}

namespace Vellgate::Run::Input {

class DebugTimeControls {
public:
    DebugTimeControls() = delete;

    static void InitializeType(std::function<Level::IGameTime*()> gameTime) { _gameTime = std::move(gameTime); }

    static void IncreaseTimescale();
    static void IncreaseTimescaleMore();
    static void DecreaseTimescale();
    static void DecreaseTimescaleMore();
    static void DefaultTimescale();
    static void ZeroTimescale();
    static void IncreaseGameTimescale();
    static void DecreaseGameTimescale();
    static void DefaultGameTimescale();
    static void ZeroGameTimescale();

    static void ResetForTests() { _gameTime = nullptr; }

private:
    static void AddToTimescale(float amount);
    static void SetGameTimescale(const std::function<float(float)>& change);

    static inline std::function<Level::IGameTime*()> _gameTime;
};

} // namespace Vellgate::Run::Input
