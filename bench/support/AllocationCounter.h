#pragma once
// Counts heap allocations in a benchmark executable: linking bench_support
// replaces the global operator new with one that counts, so a benchmark can
// report allocations per iteration and prove a steady state allocates
// nothing.

namespace Vellgate::Bench {

// Allocations made by any thread since the process started.
long long AllocationCount();

} // namespace Vellgate::Bench
