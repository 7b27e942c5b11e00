// A live track's physics per fixed step: hundreds of colliders spread over
// 400 units of z (chunk triggers, obstacles, coins), a runner whose
// trigger capsule moves along the track and meets them, and the runner's
// queries of a step (a ground ray, a ray ahead, an overlap). Reports steps
// per second and allocations per steady-state step (the target is none).

#include "allocation/AllocationCounter.h"
#include "engine/loop/Console.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using Engine::Vector3;

constexpr float TrackLength = 400.0f;

// Rows along z: most hold an obstacle or a coin in each of the three lanes,
// every tenth a chunk trigger across the lanes, as chunks lay them out (no
// two track colliders touch; the runner meets them).
void BuildTrack(int colliders) {
    const int rows = colliders / 3;
    int made = 0;
    for (int row = 0; made < colliders; ++row) {
        const float z = TrackLength * static_cast<float>(row) / static_cast<float>(rows);
        if (row % 10 == 0) {
            auto* trigger = Engine::SceneObject::Create("Trigger");
            trigger->transform()->setPosition({2.0f, 0.0f, z});
            auto* box = trigger->AddComponent<Engine::BoxCollider>();
            box->setSize({8.0f, 4.0f, 0.2f});
            box->setIsTrigger(true);
            ++made;
            continue;
        }
        for (int lane = 0; lane < 3 && made < colliders; ++lane, ++made) {
            auto* object = Engine::SceneObject::Create("Track");
            object->transform()->setPosition({static_cast<float>(lane) * 2.0f, 0.5f, z});
            if ((row + lane) % 3 == 0) {
                object->AddComponent<Engine::BoxCollider>()->setSize({1.6f, 1.5f, 0.2f});
            } else {
                auto* coin = object->AddComponent<Engine::SphereCollider>();
                coin->setRadius(0.1f);
                coin->setIsTrigger(true);
            }
        }
    }
}

void BM_TrackStep(benchmark::State& state) {
    Engine::Console::setEcho(false);
    Engine::Runtime runtime;
    Engine::PhysicsWorld world;
    BuildTrack(static_cast<int>(state.range(0)));
    auto* runner = Engine::SceneObject::Create("Runner");
    auto* body = runner->AddComponent<Engine::CapsuleCollider>();
    body->setRadius(0.4f);
    body->setHeight(1.8f);
    body->setIsTrigger(true);
    Engine::Transform* at = runner->transform();
    std::vector<Engine::RaycastHit> hits;
    std::vector<Engine::Collider*> near;
    Engine::RaycastHit hit;
    float z = 0.0f;
    long long pairs = 0;
    auto step = [&] {
        z += 0.25f;
        if (z > TrackLength) z = 0.0f;
        at->setPosition({2.0f, 0.9f, z});
        world.Step();
        pairs += world.triggerPairCount();
        benchmark::DoNotOptimize(world.Raycast(at->position(), {0, -1, 0}, hit, 2.0f));
        world.RaycastAll(at->position(), {0, 0, 1}, hits, 10.0f);
        world.OverlapSphere(at->position(), 1.5f, near);
    };
    // One lap sizes every kept list.
    for (float covered = 0.0f; covered <= TrackLength; covered += 0.25f)
        step();
    const long long before = Vellgate::Testing::AllocationCount();
    for (auto _ : state)
        step();
    state.counters["allocs/step"] =
        static_cast<double>(Vellgate::Testing::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_TrackStep)->Arg(200)->Arg(500)->Arg(1000);

} // namespace
