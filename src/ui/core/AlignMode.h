#pragma once
// When a layout places its children by itself (besides Align() calls).
// Content names the values; designer data written with the older names
// (OnEnable, OnUpdate, OnLateUpdate) is refused by the content check.

#include <cstdint>

namespace Vellgate::UI::Core {

enum class AlignMode : std::int32_t {
    Off = 0,
    WhenEnabled = 1,
    EveryFrame = 2,
    EveryLateFrame = 3,
};

} // namespace Vellgate::UI::Core
