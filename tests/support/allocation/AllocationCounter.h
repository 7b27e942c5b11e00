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

// While on, every counted allocation writes its call stack to stderr (raw
// frames: `addr2line -f -C -e <executable> <offset>` names them), to find
// what allocates in a phase that should not.
void TraceAllocations(bool on);

} // namespace Vellgate::Testing
