#pragma once
// A routine wait that ends once the game clock has advanced by the given
// game seconds: it lasts longer under a slowed clock and never ends while
// the clock stands still.
//
// The game clock comes from InitializeType, which the composition root
// calls once (the game-time waits of WaitGameTimeExtensions use it too).
//
// Fails: construction without a clock (none given, InitializeType not
// called) throws ArgumentNullError("gameTime").

#include "engine/reflect/Provider.h"
#include "engine/routines/CustomWait.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run::Level {

class IGameTime;

class WaitForGameTime final : public Engine::CustomWait {
public:
    // The game clock given to InitializeType.
    explicit WaitForGameTime(float secondsInGameTime);
    WaitForGameTime(float secondsInGameTime, std::shared_ptr<IGameTime> gameTime);

    bool keepWaiting() override;
    // A routine that waits the game seconds on the clock, then runs action.
    static Engine::Routine ThenInvoke(float secondsInGameTime, std::shared_ptr<IGameTime> gameTime,
                                      std::function<void()> action);
    float endTime() const { return _endTime; }

    static void InitializeType(Engine::Provider<IGameTime> gameTime);
    // The clock given to InitializeType; null before.
    static std::shared_ptr<IGameTime> gameTime();
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<WaitForGameTime>& t);

private:
    std::shared_ptr<IGameTime> _gameTime;
    float _endTime;
};

} // namespace Vellgate::Run::Level
