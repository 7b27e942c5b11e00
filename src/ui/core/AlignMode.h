#pragma once
// When a layout places its children by itself (besides Align() calls).

#include <cstdint>

namespace Vellgate::UI::Core {

enum class AlignMode : std::int32_t {
    Off = 0,
    OnEnable = 1,
    OnUpdate = 2,
    OnLateUpdate = 3,
};

} // namespace Vellgate::UI::Core
