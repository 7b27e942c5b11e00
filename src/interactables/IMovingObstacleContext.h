#pragma once
// What moving obstacles need of the run, seen from below it: the runner's
// transform, the game speed, the run's game-time step, sounds made from an
// audio definition, random train meshes and the run camera's shake. The
// run answers it (run/level/MovingObstacleContext); MovingObstacleServices
// hands it to the obstacles.

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class MeshRenderer;
class Transform;
} // namespace Engine

namespace Vellgate::Run::Character {
class ICharacter;
}

namespace Vellgate::Interactables {

class IObstacleSound;
struct ObstacleCameraShake;

class IMovingObstacleContext {
public:
    virtual ~IMovingObstacleContext() = default;
    // The runner's transform; null without a runner.
    virtual Engine::Transform* RunnerTransform(Run::Character::ICharacter* runner) const = 0;
    virtual float gameSpeed() const = 0;
    // Seconds of game time in this frame (stands still while paused).
    virtual float gameDeltaTime() const = 0;
    // Null when the definition is unknown or nothing plays sounds.
    virtual std::unique_ptr<IObstacleSound> CreateSound(const std::string& audioDefinition,
                                                        Engine::Transform* follow) = 0;
    // Gives the locomotive, each cart and the ramp (null when the train has
    // none) a random mesh of one random set of the release's trains (one
    // with ramps when a ramp is given).
    virtual void AssignRandomTrainMeshes(Engine::MeshRenderer* locomotive,
                                         const std::vector<Engine::MeshRenderer*>& carts,
                                         Engine::MeshRenderer* ramp) = 0;
    virtual void ShakeCamera(const ObstacleCameraShake& parameters) = 0;
};

} // namespace Vellgate::Interactables
