// Get and put of a warmed pool: after warm-up a cycle must allocate nothing.
// Allocations are counted by the benchmark support library.

#include "allocation/AllocationCounter.h"
#include "core/pools/Pool.h"
#include "core/pools/PooledSceneObject.h"
#include "engine/loop/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace Vellgate::Core::Pools;

class Coin final : public PooledSceneObject {
public:
    // Needed because declaring the copy constructor below suppresses the implicit default one.
    Coin() = default;
    Coin(const Coin&) = default;
    void OnSpawned() override { value = 1; }
    int value = 0;
};

void BM_PoolGetPut(benchmark::State& state) {
    Engine::Console::setEcho(false);
    Engine::Runtime runtime;
    auto* templ = runtime.scenes().CreateTemplate("Coin");
    templ->AddComponent<Coin>();
    PoolData data;
    // Matches the number of coins a cycle holds at once, 32 or 256.
    data.allocCount = static_cast<int>(state.range(0));
    data.template_ = templ;
    Pool<Coin> pool(data, nullptr);
    pool.PreloadEntries();
    auto* chunk = runtime.scenes().CreateObject("Chunk")->transform();
    std::vector<Coin*> out;
    // Reserved up front so that push_back never grows the vector in the counted loop; clear()
    // keeps the capacity.
    out.reserve(static_cast<std::size_t>(state.range(0)));
    const Engine::Quaternion identity(1, 0, 0, 0);
    // Takes every coin before despawning the first, so the pool has to supply the full count each
    // time instead of passing one coin back and forth.
    auto cycle = [&] {
        for (int i = 0; i < state.range(0); ++i)
            out.push_back(pool.Get(chunk, Engine::Vector3(0, 0, static_cast<float>(i)), identity));
        for (Coin* c : out)
            c->Despawn();
        out.clear();
    };
    cycle(); // warm-up: the hierarchy's child lists reach their size
    // Read after the warm-up, which leaves set-up allocations out of the figure.
    const long long before = Vellgate::Testing::AllocationCount();
    for (auto _ : state)
        cycle();
    state.counters["allocs/iter"] =
        static_cast<double>(Vellgate::Testing::AllocationCount() - before) / static_cast<double>(state.iterations());
    // One item is one get and put pair, so an iteration with argument 32 counts 32.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PoolGetPut)->Arg(32)->Arg(256);

} // namespace
