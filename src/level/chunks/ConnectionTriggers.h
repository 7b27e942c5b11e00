#pragma once
// Arms one exit of a chunk the way the level generator grows the track
// there, once the chunk's node is in the level tree (exits one after
// another, in list order):
// 1. spawnNext runs at once when the exit spawns automatically or has no
//    spawn trigger; otherwise the spawn trigger's object is activated, the
//    trigger reset and given one listener that, for the given runner, runs
//    spawnNext and deactivates the trigger's object.
// 2. Then, when the exit despawns alternatives and has a despawn trigger,
//    that trigger is reset (unless it is the spawn trigger, whose listener
//    stays, so one entry spawns first and then despawns), activated and
//    given one listener that, for the given runner, runs
//    despawnAlternatives and deactivates the trigger's object.
// Colliders of any other runner leave the listeners waiting.

#include <functional>

namespace Engine {
class Collider;
}

namespace Vellgate::Level {

class ITrackRunner;
struct ConnectionConfig;

class ConnectionTriggers {
public:
    // Whether the collider's object carries exactly this runner.
    static bool IsRunner(Engine::Collider& entered, const ITrackRunner* runner);
    static void SetUp(const ConnectionConfig& exit, const ITrackRunner* runner, std::function<void()> spawnNext,
                      std::function<void()> despawnAlternatives);
};

} // namespace Vellgate::Level
