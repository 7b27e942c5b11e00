#pragma once
// The run as moving obstacles see it, for tests: a runner the test places,
// a fixed game speed, no sounds, no train meshes, no camera.

#include "engine/loop/Time.h"
#include "interactables/IMovingObstacleContext.h"
#include "interactables/IObstacleSound.h"

#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Tests {

class StandInObstacleContext : public Interactables::IMovingObstacleContext {
public:
    Engine::Transform* RunnerTransform(Run::Character::ICharacter*) const override { return runner; }
    float gameSpeed() const override { return speed; }
    float gameDeltaTime() const override { return Engine::Time::deltaTime(); }
    std::unique_ptr<Interactables::IObstacleSound> CreateSound(const std::string&, Engine::Transform*) override {
        return nullptr;
    }
    void AssignRandomTrainMeshes(Engine::MeshRenderer*, const std::vector<Engine::MeshRenderer*>&,
                                 Engine::MeshRenderer*) override {}
    void ShakeCamera(const Interactables::ObstacleCameraShake&) override {}

    Engine::Transform* runner = nullptr;
    float speed = 20.0f;
};

} // namespace Vellgate::Tests
