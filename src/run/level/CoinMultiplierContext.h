#pragma once
// The run as the coin multiplier's wave sees it
// (Interactables::ICoinMultiplierContext): the runner's world z from the
// level, the normalized speed and the run clock. Without a runner the z is
// 0; without a speed provider the speed is 1; without a clock the time is
// 0 and its scale 1.

#include "interactables/ICoinMultiplierContext.h"

namespace Vellgate::Run::Level {

class IGameSpeedProvider;
class IGameTime;
class ILevel;

class CoinMultiplierContext final : public Interactables::ICoinMultiplierContext {
public:
    CoinMultiplierContext(const ILevel& level, const IGameTime* gameTime, const IGameSpeedProvider* gameSpeed)
        : _level(level), _gameTime(gameTime), _gameSpeed(gameSpeed) {}

    float runnerWorldZ() const override;
    float normalizedSpeed() const override;
    float gameTime() const override;
    float gameTimeScale() const override;

private:
    const ILevel& _level;
    const IGameTime* _gameTime;
    const IGameSpeedProvider* _gameSpeed;
};

} // namespace Vellgate::Run::Level
