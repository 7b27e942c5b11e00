#pragma once
// Counts heap allocations in a test or benchmark executable: linking
// vg_allocation_counter replaces the global operator new with one that
// counts, so a test can prove that reusing something allocates nothing and
// a benchmark can report allocations per iteration. Link it only where the
// count is read: the replacement hides mismatched new and delete from the
// address sanitizer.

namespace Vellgate::Testing {

// Allocations made by any thread since the process started.
long long AllocationCount();

} // namespace Vellgate::Testing
