#pragma once
// How a Gradient3 lays its gradient over a graphic (Gradient3::Type). It
// lives at namespace scope so that data below the UI, which only names a
// look (an event's header), can declare it opaquely as
// `enum class Gradient3Type : std::int32_t;`. The numbers are the stored
// form's, so they never change.

#include <cstdint>

namespace Vellgate::UI::Core {

enum class Gradient3Type : std::int32_t {
    Horizontal = 0,
    Vertical = 1,
    Radial = 2,
    Diamond = 3,
    GeneratedHorizontal = 4,
    GeneratedVertical = 5,
};

} // namespace Vellgate::UI::Core
