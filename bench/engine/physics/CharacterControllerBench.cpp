// One capsule controller move per physics step, as the runner makes it:
// along a floor past a row of wall segments and obstacles, sliding where it
// touches. Allocations are counted by the benchmark support library; a move
// must allocate nothing.

#include "allocation/AllocationCounter.h"
#include "engine/loop/Console.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <benchmark/benchmark.h>

namespace {

using Engine::Vector3;

void BM_ControllerMove(benchmark::State& state) {
    Engine::Console::setEcho(false);
    Engine::Runtime runtime;
    Engine::PhysicsWorld world;
    auto* floor = Engine::SceneObject::Create("Floor");
    floor->transform()->setPosition({0, -0.5f, 500});
    floor->AddComponent<Engine::BoxCollider>()->setSize({20, 1, 1000});
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
        auto* block = Engine::SceneObject::Create("Block");
        block->transform()->setPosition({(i % 2 == 0) ? 1.2f : -1.2f, 0.5f, 4.0f + 3.0f * static_cast<float>(i)});
        block->AddComponent<Engine::BoxCollider>()->setSize({1, 1, 1});
    }
    auto* runner = Engine::SceneObject::Create("Runner");
    auto* controller = runner->AddComponent<Engine::CharacterController>();
    controller->setCenter({0, 1, 0});
    int contacts = 0;
    controller->onControllerColliderHit = [&](const Engine::ControllerColliderHit&) { ++contacts; };
    controller->Move({0, -0.1f, 0.25f});
    const long long before = Vellgate::Testing::AllocationCount();
    for (auto _ : state) {
        if (runner->transform()->position().z > 900.0f) runner->transform()->setPosition({0, 0.08f, 0});
        benchmark::DoNotOptimize(controller->Move({0.01f, -0.05f, 0.25f}));
    }
    state.counters["allocs/iter"] =
        static_cast<double>(Vellgate::Testing::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["contacts"] = static_cast<double>(contacts);
}
BENCHMARK(BM_ControllerMove)->Arg(8)->Arg(64);

} // namespace
