#pragma once
// The run as moving obstacles see it (Interactables::IMovingObstacleContext):
// the runner's transform, the current game speed and game-time step, the
// release's train looks, the run camera's shake and sounds. Each service
// comes from a provider the composition root hands over; a missing or
// empty one answers nothing (no runner, speed 0, no sound, no shake, the
// train keeps its meshes). Nothing here throws: a release without train
// sets leaves the train as its template made it, and one without a ramp
// set dresses a ramped train's locomotive and carts, logs an error and
// leaves its ramp as the template made it.

#include "interactables/IMovingObstacleContext.h"
#include "run/camera/CameraShakeParameters.h"

#include <functional>

namespace Vellgate::Level::Art {
class TrainMeshes;
}

namespace Vellgate::Run::Camera {
class ICameraShaker;
}

namespace Vellgate::Run::Level {

class IGameSpeedProvider;
class IGameTime;

class MovingObstacleContext : public Interactables::IMovingObstacleContext {
public:
    struct Services {
        std::function<IGameSpeedProvider*()> gameSpeed;
        std::function<IGameTime*()> gameTime;
        std::function<Vellgate::Level::Art::TrainMeshes*()> trainMeshes;
        std::function<Camera::ICameraShaker*()> cameraShaker;
        std::function<std::unique_ptr<Interactables::IObstacleSound>(const std::string&, Engine::Transform*)> sounds;
    };

    explicit MovingObstacleContext(Services services) : _services(std::move(services)) {}

    Engine::Transform* RunnerTransform(Character::ICharacter* runner) const override;
    float gameSpeed() const override;
    float gameDeltaTime() const override;
    std::unique_ptr<Interactables::IObstacleSound> CreateSound(const std::string& audioDefinition,
                                                               Engine::Transform* follow) override;
    void AssignRandomTrainMeshes(Engine::MeshRenderer* locomotive, const std::vector<Engine::MeshRenderer*>& carts,
                                 Engine::MeshRenderer* ramp) override;
    void ShakeCamera(const Interactables::ObstacleCameraShake& parameters) override;

private:
    Services _services;
    // The shake handed to the camera: the shaker reads it while it shakes.
    Camera::CameraShakeParameters _shake;
};

} // namespace Vellgate::Run::Level
