#pragma once
// A table from type id to a pointer, readable without a lock while another
// thread adds to it: two levels of atomic pointers, so an insert never moves
// what a reader may be looking at. The container keeps one per context and
// one for the global bindings; providers add to them after the freeze while
// ready bindings are served lock-free. Writers serialise among themselves
// (the container lock, or the single binding thread). Ids past the fixed
// capacity (65536) are an OverflowError on insert and absent on lookup.

#include "engine/base/Errors.h"
#include "engine/reflect/TypeId.h"

#include <array>
#include <atomic>
#include <memory>

namespace Vellgate::Core::Injection {

template <class V>
class TypeTable {
public:
    TypeTable() = default;
    TypeTable(const TypeTable&) = delete;
    TypeTable& operator=(const TypeTable&) = delete;
    ~TypeTable() {
        for (auto& chunk : _chunks)
            delete chunk.load(std::memory_order_relaxed);
    }

    V* Find(Engine::TypeId id) const noexcept {
        std::size_t c = id >> ChunkBits;
        if (c >= ChunkCount) return nullptr;
        const Chunk* chunk = _chunks[c].load(std::memory_order_acquire);
        return chunk ? (*chunk)[id & ChunkMask].load(std::memory_order_acquire) : nullptr;
    }

    // Stores (or, with null, clears) the entry for the id.
    void Set(Engine::TypeId id, V* value) {
        std::size_t c = id >> ChunkBits;
        if (c >= ChunkCount) throw Engine::OverflowError("Too many types for the binding table.");
        Chunk* chunk = _chunks[c].load(std::memory_order_acquire);
        if (!chunk) {
            chunk = new Chunk();
            for (auto& slot : *chunk)
                slot.store(nullptr, std::memory_order_relaxed);
            _chunks[c].store(chunk, std::memory_order_release);
        }
        (*chunk)[id & ChunkMask].store(value, std::memory_order_release);
    }

private:
    static constexpr std::size_t ChunkBits = 8;
    static constexpr std::size_t ChunkMask = (std::size_t{1} << ChunkBits) - 1;
    static constexpr std::size_t ChunkCount = 256;
    using Chunk = std::array<std::atomic<V*>, std::size_t{1} << ChunkBits>;

    std::array<std::atomic<Chunk*>, ChunkCount> _chunks{};
};

} // namespace Vellgate::Core::Injection
