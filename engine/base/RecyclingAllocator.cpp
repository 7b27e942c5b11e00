/*
 * Rounds a request up to a class of 16-byte granules, pops a block of that class when one is
 * waiting, and pushes it back on free, so both calls must be given sizes of the same class.
 */
#include "engine/base/RecyclingAllocator.h"

namespace Engine {

namespace {

constexpr std::size_t Granule = 16;
constexpr std::size_t Classes = 128; // up to 2 KiB

struct FreeBlock {
    FreeBlock* next;
};

// Trivially destructible, so blocks freed during static destruction still
// find their list.
thread_local FreeBlock* freeBlocks[Classes] = {};

// Sizes 1 to 16 give class 1, 17 gives 2 and 2048 gives 128. Zero joins class 1, which keeps the
// index sizeClass - 1 in range.
std::size_t ClassOf(std::size_t size) { return size == 0 ? 1 : (size + Granule - 1) / Granule; }

} // namespace

void* AllocateRecycled(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass > Classes) return ::operator new(size);
    FreeBlock*& head = freeBlocks[sizeClass - 1];
    if (FreeBlock* block = head) {
        head = block->next;
        return block;
    }
    // Takes the whole class size, since the block may later serve a larger request of its class:
    // one made for 20 bytes must hold 32.
    return ::operator new(sizeClass* Granule);
}

void FreeRecycled(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass > Classes) {
        ::operator delete(block);
        return;
    }
    // The link is written into the freed block's own first bytes, so the list needs no storage of
    // its own.
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = freeBlocks[sizeClass - 1];
    freeBlocks[sizeClass - 1] = freed;
}

} // namespace Engine
