#pragma once
// What the store says about a newer version of the app.

#include <cstdint>

namespace Vellgate::Online {

enum class InAppUpdateAvailability : std::int32_t {
    Unknown = 0,
    UpdateNotAvailable = 1,
    UpdateAvailable = 2,
    Unsupported = 4,
};

} // namespace Vellgate::Online
