#pragma once
// The run's lanes as the lane bonus effects and their talents and perks
// name them. The crew sits below the run, so it knows the run's Lane
// enumeration only by declaration; the run checks at compile time that the
// three values here are its own.

#include <cstdint>
#include <string_view>

namespace Vellgate::Run::Character {
enum class Lane : std::int32_t;
}

namespace Vellgate::Crew {

struct BonusEffectLanes {
    using Lane = Run::Character::Lane;
    static constexpr Lane Left{0};
    static constexpr Lane Center{1};
    static constexpr Lane Right{2};

    // "Left", "Center", "Right"; "" for any other lane.
    static std::string_view Name(Lane lane) {
        if (lane == Left) return "Left";
        if (lane == Center) return "Center";
        if (lane == Right) return "Right";
        return {};
    }
};

} // namespace Vellgate::Crew
