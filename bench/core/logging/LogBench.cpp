// The cost of a log call as callers pay it: a suppressed call (the level
// gate plus the message event) and a printed one (line built, handed to the
// console with its echo off), each with and without a messageLogged
// handler like the file writer's.

#include "core/logging/Log.h"
#include "core/logging/LogExtensions.h"
#include "engine/loop/Console.h"

#include <benchmark/benchmark.h>

#include <atomic>

namespace {

using Vellgate::Core::Logging::Log;
using Vellgate::Core::Logging::LogExtensions;
using Vellgate::Core::Logging::LogLevel;

struct Setup {
    std::shared_ptr<Log> log = Log::Create("Bench");
    Engine::Subscription handler;
    std::atomic<long> seen{0};

    Setup(LogLevel level, bool withHandler) {
        Engine::Console::setEcho(false);
        Log::ResetForTests();
        Log::SetLevel("Bench", level);
        if (withHandler) {
            handler = Log::messageLogged().Subscribe([this](LogLevel, const std::string&, std::string_view m) {
                seen.fetch_add(static_cast<long>(m.size()));
            });
        }
    }
};

void BM_LogSuppressed(benchmark::State& state) {
    Setup s(LogLevel::None, state.range(0) != 0);
    for (auto _ : state)
        s.log->Info("a message nobody prints");
    benchmark::DoNotOptimize(s.seen.load());
}
BENCHMARK(BM_LogSuppressed)->ArgName("handler")->Arg(0)->Arg(1);

void BM_LogPrinted(benchmark::State& state) {
    Setup s(LogLevel::Verbose, state.range(0) != 0);
    for (auto _ : state)
        s.log->Info("a message that reaches the console");
    benchmark::DoNotOptimize(s.seen.load());
}
BENCHMARK(BM_LogPrinted)->ArgName("handler")->Arg(0)->Arg(1);

void BM_CanLogGuard(benchmark::State& state) {
    Setup s(LogLevel::Warning, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(LogExtensions::CanLog(s.log, LogLevel::Info));
}
BENCHMARK(BM_CanLogGuard);

} // namespace
