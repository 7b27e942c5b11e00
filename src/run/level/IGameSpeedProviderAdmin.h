#pragma once
// The game-speed schedule of one game mode as the run and its intro read
// it. Least form: only the current speed; the game-speed issue adds the
// schedule.

namespace Vellgate::Run::Level {

class IGameSpeedProviderAdmin {
public:
    virtual ~IGameSpeedProviderAdmin() = default;
    virtual float gameSpeed() const = 0;
};

} // namespace Vellgate::Run::Level
