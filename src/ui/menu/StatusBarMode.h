#pragma once
// What the status bar shows; None hides it. Least form: the main-menu issue
// adds the other modes.

#include <cstdint>

namespace Vellgate::UI::Menu {

enum class StatusBarMode : std::int32_t {
    None = 0,
};

} // namespace Vellgate::UI::Menu
