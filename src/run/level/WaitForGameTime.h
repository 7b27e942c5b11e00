#pragma once
// A routine wait that ends once the game clock has advanced by the given
// game seconds: it lasts longer under a slowed clock and never ends while
// the clock stands still.
//
// Fails: construction without a bound IGameTime passes on the service
// locator's error.

#include "engine/routines/CustomWait.h"

#include <memory>

namespace Vellgate::Run::Level {

class IGameTime;

class WaitForGameTime final : public Engine::CustomWait {
public:
    // Game time from the service locator.
    explicit WaitForGameTime(float secondsInGameTime);
    WaitForGameTime(float secondsInGameTime, std::shared_ptr<IGameTime> gameTime);

    bool keepWaiting() override;
    float endTime() const { return _endTime; }

private:
    std::shared_ptr<IGameTime> _gameTime;
    float _endTime;
};

} // namespace Vellgate::Run::Level
