#pragma once
// A run as its micro missions see it, without the run core above the
// economy: the run time a time limit counts, and the level's and runner's
// events the mission kinds count (currency pickups, jumps, rolls, lane
// changes, obstacles passed, stumbles, path changes, the distance run), the
// runner's lane, and what decides whether a mission to
// another world may start. The run's IRun answers it; the defaults are a
// run without a level (events never raised, lane Any, not the normal mode).

#include "core/values/IEventVariable.h"
#include "engine/base/Event.h"
#include "level/generation/LevelWorld.h"
#include "level/paths/LevelPath.h"
#include "level/paths/RelativeDirection.h"

#include <cstdint>
#include <optional>

namespace Engine {
class Collider;
}

namespace Vellgate::Run::Character {
enum class CollisionType : std::int32_t;
enum class Lane : std::int32_t;
} // namespace Vellgate::Run::Character

namespace Vellgate::Economy {

class CurrencyParameters;

class IMicroMissionRun {
public:
    virtual ~IMicroMissionRun() = default;
    // Seconds of run progress: scaled by the run's game time, still while
    // the run is paused.
    virtual const Core::Values::IEventVariable<float>& secondsSpentInLevel() const = 0;

    virtual Engine::EventView<CurrencyParameters&, int, bool> onPickupCurrency();
    virtual Engine::EventView<> onJumpStarted();
    virtual Engine::EventView<Level::Paths::RelativeDirection> onLaneChangeStarted();
    virtual Engine::EventView<Level::Paths::LevelPath&> onPathChanged();
    virtual Engine::EventView<bool> onRoll();
    virtual Engine::EventView<Run::Character::CollisionType> onStumble();
    virtual Engine::EventView<Engine::Collider&> onJumpOverObstacle();
    virtual Engine::EventView<Engine::Collider&> onRollUnderObstacle();
    // The run data's whole metres run; 0 without data.
    virtual const Core::Values::IEventVariable<int>& totalDistance() const;
    virtual Run::Character::Lane currentLane() const;
    // The run's mode is the normal run mode (or derives from it).
    virtual bool isNormalRunMode() const { return false; }
    // The mode's world provider offers the world.
    virtual bool IsWorldAvailable(Level::LevelWorld world) const {
        (void)world;
        return false;
    }
    // The world of the level's current node; none before the first node.
    virtual std::optional<Level::LevelWorld> currentWorld() const { return std::nullopt; }

    // The lane value that matches every lane.
    static constexpr std::int32_t AnyLane = 3;
    // The runner is in the lane (always for Any).
    bool IsInLane(Run::Character::Lane lane) const {
        return static_cast<std::int32_t>(lane) == AnyLane || currentLane() == lane;
    }
};

} // namespace Vellgate::Economy
