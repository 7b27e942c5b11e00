// Drawing from a warmed deck of 64 cards with a speed filter that passes
// over half of them: a draw, the reshuffles included, must allocate nothing.
// Allocations are counted by the benchmark support library.

#include "allocation/AllocationCounter.h"
#include "engine/base/Random.h"
#include "engine/loop/Console.h"
#include "level/generation/LevelChunkData.h"
#include "level/generation/LevelChunkDataSet.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace Vellgate::Level;
using namespace Vellgate::Level::Generation;

void BM_ChunkDeckDraw(benchmark::State& state) {
    Engine::Console::setEcho(false);
    Engine::Random::ResetShared(1);
    std::vector<LevelChunkData> cards;
    cards.reserve(64);
    for (int i = 0; i < 64; ++i)
        cards.emplace_back("Chunk" + std::to_string(i), LevelWorld::Main, LevelZone::Zone1, LevelZoneSection::Middle,
                           LevelChunkDifficulty::Easy, LevelChunkTransitionType::None, 100.0f + static_cast<float>(i),
                           Vellgate::Core::Util::Range(i % 2 == 0 ? 0.0f : 50.0f, 1000.0f));
    LevelChunkDataSet deck;
    for (const LevelChunkData& card : cards)
        deck.Add(&card);
    deck.GetNextChunkData(1000.0f, 20.0f);
    const long long before = Vellgate::Testing::AllocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(deck.GetNextChunkData(1000.0f, 20.0f));
    state.counters["allocs/iter"] =
        static_cast<double>(Vellgate::Testing::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ChunkDeckDraw);

} // namespace
