#pragma once
// Heap allocations made by this test executable so far (any thread).

namespace ChunkTests {
long long AllocationCount();
}
