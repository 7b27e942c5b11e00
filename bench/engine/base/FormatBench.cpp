/*
 * Times the engine's text formatting beside fmt on similar lines holding an integer, a double or a
 * time stamp, and a date written and parsed back. Each benchmark reuses one buffer and changes its
 * value on every pass. The paired benchmarks share start values and steps, so a change to one
 * needs the same change in the other.
 */
#include "engine/base/DateTime.h"
#include "engine/base/TextFormat.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>
#include <string>

namespace {

// Grouped integers: the game's own "N0" next to fmt writing the same numbers
// ungrouped (fmt groups only through a C++ locale, "{:L}", which is not the
// invariant form), so the fmt figure is a floor rather than a like-for-like.
void BM_FormatN0(benchmark::State& state) {
    std::string out;
    // The reserved room survives clear(), so these short lines need no growth in the loop.
    out.reserve(64);
    int value = 1234567;
    for (auto _ : state) {
        out.clear();
        Engine::FormatTo(out, "{0} of {1:N0}", 3, value);
        benchmark::DoNotOptimize(out.data());
        ++value;
    }
}
BENCHMARK(BM_FormatN0);

void BM_FmtGroupedInt(benchmark::State& state) {
    // Keeps short text in its inline storage, the counterpart of the reserved string above.
    fmt::memory_buffer out;
    int value = 1234567;
    for (auto _ : state) {
        out.clear();
        fmt::format_to(std::back_inserter(out), "{} of {}", 3, value);
        benchmark::DoNotOptimize(out.data());
        ++value;
    }
}
BENCHMARK(BM_FmtGroupedInt);

void BM_FormatDouble(benchmark::State& state) {
    std::string out;
    out.reserve(64);
    double value = 0.1;
    for (auto _ : state) {
        out.clear();
        Engine::FormatTo(out, "{0} {1:0.##}", value, value);
        benchmark::DoNotOptimize(out.data());
        value += 0.37;
    }
}
BENCHMARK(BM_FormatDouble);

void BM_FmtDouble(benchmark::State& state) {
    fmt::memory_buffer out;
    double value = 0.1;
    for (auto _ : state) {
        out.clear();
        // Close to the engine's line but not identical: .2f keeps trailing zeros, so 0.1 is
        // written as 0.1 and then 0.10.
        fmt::format_to(std::back_inserter(out), "{:.15g} {:.2f}", value, value);
        benchmark::DoNotOptimize(out.data());
        value += 0.37;
    }
}
BENCHMARK(BM_FmtDouble);

// The log line's time stamp.
void BM_FormatDate(benchmark::State& state) {
    std::string out;
    out.reserve(64);
    Engine::DateTime when(2021, 3, 4, 5, 6, 7, 123);
    for (auto _ : state) {
        out.clear();
        Engine::FormatTo(out, "{0:HH:mm:ss:ffff} {1}", when, "message");
        benchmark::DoNotOptimize(out.data());
        when = when.AddTicks(12345);
    }
}
BENCHMARK(BM_FormatDate);

void BM_FmtDate(benchmark::State& state) {
    fmt::memory_buffer out;
    Engine::DateTime when(2021, 3, 4, 5, 6, 7, 123);
    for (auto _ : state) {
        out.clear();
        // Cuts the ticks within the second to four digits: at ten million ticks a second, 123 ms
        // is 1,230,000 ticks, giving 1230.
        const std::int64_t fraction = when.ticks() % Engine::TimeSpan::TicksPerSecond / 1000;
        fmt::format_to(std::back_inserter(out), "{:02}:{:02}:{:02}:{:04} {}", when.hour(), when.minute(), when.second(),
                       fraction, "message");
        benchmark::DoNotOptimize(out.data());
        // Moves on by 1.2345 ms, so the fraction differs on each pass.
        when = when.AddTicks(12345);
    }
}
BENCHMARK(BM_FmtDate);

void BM_RoundTripText(benchmark::State& state) {
    std::string out;
    out.reserve(64);
    Engine::DateTime when(2021, 3, 4, 5, 6, 7, 123, Engine::DateTimeKind::Utc);
    for (auto _ : state) {
        out.clear();
        when.FormatTo(out, "o");
        // Parses the text just written, so one iteration covers both directions.
        benchmark::DoNotOptimize(Engine::DateTime::ParseRoundTrip(out));
        when = when.AddTicks(12345);
    }
}
BENCHMARK(BM_RoundTripText);

} // namespace
