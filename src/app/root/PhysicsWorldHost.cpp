#include "app/root/PhysicsWorldHost.h"

#include "engine/assets/ProjectSettings.h"
#include "engine/loop/FrameLoop.h"
#include "engine/physics/PhysicsWorld.h"

namespace Vellgate::App::Root {

PhysicsWorldHost::PhysicsWorldHost() = default;

PhysicsWorldHost::~PhysicsWorldHost() = default;

void PhysicsWorldHost::Open(const Engine::ProjectSettings& settings) {
    if (_world) return;
    // Without a running loop (a bare scene in a tool) the world is stepped
    // by whoever owns the loop, which here is nobody: it still answers
    // queries.
    if (Engine::FrameLoop* loop = Engine::FrameLoop::active()) _world = std::make_unique<Engine::PhysicsWorld>(*loop);
    else _world = std::make_unique<Engine::PhysicsWorld>();
    _world->SetCollisionMatrix(settings);
}

void PhysicsWorldHost::OnDestroy() { _world.reset(); }

} // namespace Vellgate::App::Root
