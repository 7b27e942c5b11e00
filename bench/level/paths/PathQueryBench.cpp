// The nearest-path search over a chunk's lanes (three lines and a spline)
// and moves along both kinds of path, as the level runs them whenever the
// runner needs a new path. Allocations are counted by the benchmark support
// library; once the spline's boxes and length are known a query must
// allocate nothing.

#include "allocation/AllocationCounter.h"
#include "engine/loop/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "level/paths/LinePath.h"
#include "level/paths/SplinePath.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace Vellgate::Level::Paths;
using Engine::Vector3;

struct Chunk {
    Chunk() {
        for (float x : {0.0f, 2.0f, 4.0f}) {
            auto* line = Engine::SceneObject::Create("Line")->AddComponent<LinePath>();
            line->points = {PathPoint({x, 0, 0}), PathPoint({x, 0, 10}), PathPoint({x, 0, 20})};
            paths.push_back(line);
        }
        spline = Engine::SceneObject::Create("S")->AddComponent<SplinePath>();
        for (int i = 0; i < 9; ++i)
            spline->points.push_back(PathPoint({(i % 2) * 3.0f, 0, i * 5.0f}));
        paths.push_back(spline);
    }
    std::vector<LevelPath*> paths;
    SplinePath* spline = nullptr;
};

void BM_NearestPath(benchmark::State& state) {
    Engine::Console::setEcho(false);
    Engine::Runtime runtime;
    Chunk chunk;
    LevelPath* found = nullptr;
    Vector3 at;
    float t = 0;
    (void)LevelPath::TryGetNearestPathAndPosition(chunk.paths, {1, 0, 5}, {0, 0, 1}, {0, 1, 0}, RelativeDirection::None,
                                                  LevelPath::LevelPathType::Any, found, at, t, 10.0f);
    const long long before = Vellgate::Testing::AllocationCount();
    float z = 0.0f;
    for (auto _ : state) {
        z = z > 30.0f ? 0.0f : z + 0.37f;
        benchmark::DoNotOptimize(LevelPath::TryGetNearestPathAndPosition(
            chunk.paths, {1, 0, z}, {0, 0, 1}, {0, 1, 0}, RelativeDirection::None, LevelPath::LevelPathType::Any, found,
            at, t, 10.0f));
    }
    state.counters["allocs/iter"] =
        static_cast<double>(Vellgate::Testing::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_NearestPath);

void BM_MoveAlong(benchmark::State& state) {
    Engine::Console::setEcho(false);
    Engine::Runtime runtime;
    Chunk chunk;
    (void)chunk.spline->approxPathLength();
    const long long before = Vellgate::Testing::AllocationCount();
    Vector3 pos = chunk.spline->GetPos(0.0f);
    float t = 0.0f;
    for (auto _ : state) {
        bool end = false;
        chunk.spline->MoveAlong(pos, t, 0.2f, end);
        if (end) {
            t = 0.0f;
            pos = chunk.spline->GetPos(0.0f);
        }
        benchmark::DoNotOptimize(pos);
    }
    state.counters["allocs/iter"] =
        static_cast<double>(Vellgate::Testing::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MoveAlong);

} // namespace
