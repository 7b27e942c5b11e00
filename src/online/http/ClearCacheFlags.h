#pragma once
// What WebCache::Clear deletes: everything, entries whose "Expires" has
// passed, entries not stored or revalidated for a given time.

#include <cstdint>

namespace Vellgate::Online::Http {

enum class ClearCacheFlags : std::int32_t { None = 0, All = 1, Expired = 2, Old = 4 };

constexpr ClearCacheFlags operator|(ClearCacheFlags a, ClearCacheFlags b) {
    return static_cast<ClearCacheFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(ClearCacheFlags value, ClearCacheFlags flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

} // namespace Vellgate::Online::Http
