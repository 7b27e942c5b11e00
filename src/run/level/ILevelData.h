#pragma once
// The level data of a game mode: the runner and guard templates, the drone
// lane template the chunk spawner copies, the reach of a lane change, the
// floating-origin bound and the demolition camera shake.

namespace Vellgate::Level::Paths {
class LinePath;
}

namespace Vellgate::Run::Camera {
class CameraShakeParameters;
}

namespace Vellgate::Run::Character {
class Character;
}

namespace Vellgate::Run::Guard {
class CharacterFollowerGuard;
}

namespace Vellgate::Run::Level {

class ILevelData {
public:
    virtual ~ILevelData() = default;
    virtual Character::Character* characterTemplate() const = 0;
    // Null: the level runs without a guard.
    virtual Guard::CharacterFollowerGuard* guardTemplate() const = 0;
    virtual Vellgate::Level::Paths::LinePath* droneLinePathTemplate() const = 0;
    // World units.
    virtual float maxPathChangeDistance() const = 0;
    // World units: how far the runner may get from the origin before the
    // world is shifted back at the next chunk entry.
    virtual float worldResetDistance() const = 0;
    virtual const Camera::CameraShakeParameters* demolishObstaclesShakeCameraParameters() const = 0;
};

} // namespace Vellgate::Run::Level
