#pragma once
// The bonus effect that speeds up the run's speed schedule: its summed
// value is a fraction (0.2 makes every speed step come 20 % sooner).

#include <string_view>

namespace Vellgate::Crew {

class AccelerationIncreaseBonusEffect {
public:
    static constexpr std::string_view effectType = "AccelerationIncreaseBonusEffect";
};

} // namespace Vellgate::Crew
