// One updater pass over 10,000 registered objects, alone and inside a whole
// headless frame. Allocations are counted by replacing the global operator
// new in this executable; after warm-up a steady pass must allocate nothing.

#include "core/timing/IUpdate.h"
#include "core/timing/StaticUpdater.h"
#include "engine/loop/Console.h"
#include "engine/loop/Runtime.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
std::atomic<long long> g_allocations{0};
}

// The replacements pair malloc with free themselves; GCC cannot see that
// through the inlined calls and would warn about a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace Vellgate::Core::Timing;

struct Ticker final : IUpdate {
    float total = 0.0f;
    void DoUpdate(float deltaTime) override { total += deltaTime; }
};

constexpr int Count = 10'000;

void BM_UpdaterPass(benchmark::State& state) {
    Engine::Console::setEcho(false);
    Engine::Runtime runtime;
    StaticUpdater::ResetForTests();
    std::vector<Ticker> tickers(Count);
    auto& updater = StaticUpdater::instance();
    for (auto& t : tickers) updater.RegisterForUpdate(&t);
    updater.UpdateAll(0.016f); // warm-up: applies the registrations
    const long long before = g_allocations.load();
    for (auto _ : state) {
        updater.UpdateAll(0.016f);
        benchmark::DoNotOptimize(tickers.front().total);
    }
    state.counters["allocs/iter"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * Count);
    StaticUpdater::ResetForTests();
}
BENCHMARK(BM_UpdaterPass);

void BM_FrameWithUpdater(benchmark::State& state) {
    Engine::Console::setEcho(false);
    Engine::Runtime runtime;
    StaticUpdater::ResetForTests();
    std::vector<Ticker> tickers(Count);
    for (auto& t : tickers) StaticUpdater::instance().RegisterForUpdate(&t);
    runtime.RunFrames(10);
    const long long before = g_allocations.load();
    for (auto _ : state) runtime.RunFrame();
    state.counters["allocs/iter"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    StaticUpdater::ResetForTests();
}
BENCHMARK(BM_FrameWithUpdater);

} // namespace
