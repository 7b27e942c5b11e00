// One updater pass over 10,000 registered objects, alone and inside a whole
// headless frame. Allocations are counted by the benchmark support
// library; after warm-up a steady pass must allocate nothing.

#include "allocation/AllocationCounter.h"
#include "core/timing/IUpdate.h"
#include "core/timing/StaticUpdater.h"
#include "engine/loop/Console.h"
#include "engine/runtime/Runtime.h"

#include <benchmark/benchmark.h>

#include <vector>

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
    // The updater is reached through a static instance, so registrations could carry over between
    // benchmarks; it is reset before and after use.
    StaticUpdater::ResetForTests();
    // Created at full size and never resized: the updater is given the elements' addresses, which
    // a reallocation would invalidate.
    std::vector<Ticker> tickers(Count);
    auto& updater = StaticUpdater::instance();
    for (auto& t : tickers)
        updater.RegisterForUpdate(&t);
    updater.UpdateAll(0.016f); // warm-up: applies the registrations
    const long long before = Vellgate::Testing::AllocationCount();
    for (auto _ : state) {
        updater.UpdateAll(0.016f);
        benchmark::DoNotOptimize(tickers.front().total);
    }
    state.counters["allocs/iter"] =
        static_cast<double>(Vellgate::Testing::AllocationCount() - before) / static_cast<double>(state.iterations());
    // One item is one object's update, so the rate reads as objects per second, not passes.
    state.SetItemsProcessed(state.iterations() * Count);
    // Runs before tickers goes out of scope, while the registered pointers are still valid.
    StaticUpdater::ResetForTests();
}
BENCHMARK(BM_UpdaterPass);

void BM_FrameWithUpdater(benchmark::State& state) {
    Engine::Console::setEcho(false);
    Engine::Runtime runtime;
    StaticUpdater::ResetForTests();
    std::vector<Ticker> tickers(Count);
    for (auto& t : tickers)
        StaticUpdater::instance().RegisterForUpdate(&t);
    // Ten untimed frames let registrations and first-frame work finish before the allocation count
    // is read.
    runtime.RunFrames(10);
    const long long before = Vellgate::Testing::AllocationCount();
    for (auto _ : state)
        runtime.RunFrame();
    state.counters["allocs/iter"] =
        static_cast<double>(Vellgate::Testing::AllocationCount() - before) / static_cast<double>(state.iterations());
    // As above, the reset has to come before the tickers are destroyed.
    StaticUpdater::ResetForTests();
}
BENCHMARK(BM_FrameWithUpdater);

} // namespace
