#pragma once
// Where a row sits in its layout when it is narrower than the layout.

#include <cstdint>

namespace Vellgate::UI::Core {

enum class HorizontalAlignment : std::int32_t {
    Left = 0,
    Center = 1,
    Right = 2,
};

} // namespace Vellgate::UI::Core
