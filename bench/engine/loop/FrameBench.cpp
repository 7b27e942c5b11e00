// Cost of a frame: empty, and with 1,000 ticking behaviours and 1,000
// waiting routines. Every allocation in the process is counted; the
// "allocs/frame" counter must stay 0 in steady state.
#include "allocation/AllocationCounter.h"
#include "engine/loop/Console.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

class Ticker : public Behaviour {
public:
    float value = 0.0f;

protected:
    void Update() override { value += 1.0f; }
};

class Idle : public Behaviour {};

Routine Waiting() {
    for (;;)
        co_yield nullptr;
}

void Measure(benchmark::State& state, Runtime& runtime) {
    for (int i = 0; i < 10; ++i)
        runtime.RunFrame(); // warm up: Start calls, first-tick pruning
    long long before = Vellgate::Testing::AllocationCount();
    for (auto _ : state)
        runtime.RunFrame();
    long long after = Vellgate::Testing::AllocationCount();
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(state.iterations()));
}

void BM_EmptyFrame(benchmark::State& state) {
    Console::setEcho(false);
    Runtime runtime;
    Measure(state, runtime);
}
BENCHMARK(BM_EmptyFrame);

void BM_Frame1000Behaviours1000Routines(benchmark::State& state) {
    Console::setEcho(false);
    Runtime runtime;
    auto& scenes = runtime.scenes();
    for (int i = 0; i < 1000; ++i) {
        auto* o = scenes.CreateObject("ticker");
        o->AddComponent<Ticker>();
        o->AddComponent<Idle>(); // never ticked after its first frame
    }
    for (int i = 0; i < 1000; ++i)
        runtime.routines().StartRoutine(Waiting());
    Measure(state, runtime);
}
BENCHMARK(BM_Frame1000Behaviours1000Routines);

} // namespace
