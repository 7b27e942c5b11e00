// Start-up to the first menu frame, headless and warm (content files in the
// OS cache, types registered): the composition root, the bindings, the
// save game over an empty data folder, the city and main scenes, the
// loading state's steps and the first run's preparation. Real time is
// scripted away, so the bounded time wait costs nothing here.
#include "startup/StartupHarness.h"

#include <benchmark/benchmark.h>

namespace {

void BM_StartupToFirstMenuFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Vellgate::Tests::StartupHarness>("bench");
        state.ResumeTiming();
        game->Start();
        const int frames = game->StepUntilMenu(1000);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
        if (frames < 0) {
            state.SkipWithError("the menu was not reached");
            break;
        }
    }
}
BENCHMARK(BM_StartupToFirstMenuFrame)->Unit(benchmark::kMillisecond);

} // namespace
