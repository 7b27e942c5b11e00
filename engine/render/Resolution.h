#pragma once
// A screen mode: pixel size and refresh rate in Hz.

namespace Engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    bool operator==(const Resolution&) const = default;
};

} // namespace Engine
