#pragma once
// How loudly a channel's notifications arrive; the values are the
// platform's channel importance levels (none, low, default, high).

#include <cstdint>

namespace Vellgate::Online {

enum class NotificationStyle : std::int32_t { None = 0, NoSound = 2, Default = 3, Popup = 4 };

} // namespace Vellgate::Online
