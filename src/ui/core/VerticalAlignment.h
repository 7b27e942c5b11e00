#pragma once
// Where a column sits in its layout when it is shorter than the layout.

#include <cstdint>

namespace Vellgate::UI::Core {

enum class VerticalAlignment : std::int32_t {
    Top = 0,
    Center = 1,
    Bottom = 2,
};

} // namespace Vellgate::UI::Core
