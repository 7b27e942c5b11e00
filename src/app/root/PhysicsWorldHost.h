#pragma once
// Owns the game's physics world for as long as the engine's scenes live:
// the generated track's colliders, the runner's controller and its
// triggers all meet in it. InstallGame puts it on an object kept across
// scene loads and opens it before the entry scene loads, so every collider
// content enables joins it; the layer collision matrix comes from the
// project's settings. The world steps in the frame loop's physics phase, after the
// behaviours' fixed step, so runs collide the same headless, in a window
// and in a replay.
//
// Fails: Open throws InvalidOperationError when another physics world is
// already active (the engine allows one).

#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {
class PhysicsWorld;
class ProjectSettings;
} // namespace Engine

namespace Vellgate::App::Root {

class PhysicsWorldHost : public Engine::Behaviour {
public:
    PhysicsWorldHost();
    ~PhysicsWorldHost() override;

    // Makes the world (once) with the settings' collision matrix.
    void Open(const Engine::ProjectSettings& settings);
    Engine::PhysicsWorld* world() const { return _world.get(); }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<Engine::PhysicsWorld> _world;
};

} // namespace Vellgate::App::Root
