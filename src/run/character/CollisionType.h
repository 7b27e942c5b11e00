#pragma once
// The kind of the runner's last obstacle contact: it chooses the stumble
// and death animations, the revive popup's delay and the analytics value.
// None is kept for deaths that no contact caused (debug and test kills).

#include <cstdint>

namespace Vellgate::Run::Character {

enum class CollisionType : std::int32_t {
    Default = 0,
    StraightLow = 1,
    StraightHigh = 2,
    StraightLowHigh = 3,
    Moving = 4,
    Stumble = 5,
    GrazingLeft = 6,
    GrazingRight = 7,
    HardLeft = 8,
    HardRight = 9,
    Fall = 10,
    Fallback = 11,
    FallBackwards = 12,
    None = Default,
};

enum class CollisionHeight : std::int32_t { Low = 0, High = 1, Both = 2 };

enum class ShieldEffectOrigin : std::int32_t { Normal = 0, SpeedJuice = 1, LiveLost = 2 };

enum class DroneType : std::int32_t { Standard = 0, GetAway = 1 };

enum class Lane : std::int32_t { Left = 0, Center = 1, Right = 2, Any = 3, Other = 4 };

} // namespace Vellgate::Run::Character
