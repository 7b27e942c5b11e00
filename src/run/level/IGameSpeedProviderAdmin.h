#pragma once
// The game-speed schedule of one game mode as the run and its intro drive
// it: the current speed, advanced once a frame while the run progresses,
// and read back for a resume record. Least form: the game-speed issue adds
// the schedule.

namespace Vellgate::Persistence::Save {
struct GameSpeedCollection;
}

namespace Vellgate::Run::Level {

class IGameSpeedProviderAdmin {
public:
    virtual ~IGameSpeedProviderAdmin() = default;
    virtual float gameSpeed() const = 0;
    virtual void DoUpdate(float deltaTime) = 0;
    virtual Persistence::Save::GameSpeedCollection GetCurrentSpeedSettings() const = 0;
};

} // namespace Vellgate::Run::Level
