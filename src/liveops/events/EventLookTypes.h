#pragma once
// The UI toolkit's types an event's look is made of, declared only: a
// palette colour asset (held by pointer, null when none is set) and the
// layout of a header gradient (an opaque enumeration). The live
// operations' interfaces name them without sitting above the UI that
// draws them; code that reads the values includes the UI's own headers.

#include <cstdint>

namespace Vellgate::UI::Core {
class ColorAsset;
enum class Gradient3Type : std::int32_t;
} // namespace Vellgate::UI::Core
