#pragma once
// How much of a notification the lock screen shows; the values are the
// platform's lock-screen visibility levels.

#include <cstdint>

namespace Vellgate::Online {

enum class PrivacyMode : std::int32_t { Secret = -1, Private = 0, Public = 1 };

} // namespace Vellgate::Online
