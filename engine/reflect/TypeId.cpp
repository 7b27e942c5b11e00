/*
 * Hands out consecutive numbers starting at 0 from one atomic counter.
 */
#include "engine/reflect/TypeId.h"

#include <atomic>

namespace Engine {

TypeId NextTypeId() noexcept {
    static std::atomic<TypeId> next{0};
    // Relaxed order suffices: callers need distinct numbers, not ordering of other memory.
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace Engine
