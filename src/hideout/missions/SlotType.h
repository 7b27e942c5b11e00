#pragma once
// The kind of one crew slot of a generator entry: no slot, a colour drawn
// from the unlocked ones, or one fixed colour. Saved records keep the
// numbers.

#include <string>

namespace Vellgate::Hideout::Missions {

enum class SlotType { None = 0, Random = 1, Red = 2, Yellow = 3, Purple = 4, Green = 5, Blue = 6 };

// The value's name; a number outside the list as its decimal digits.
std::string ToString(SlotType type);

template <class Builder>
void ReflectSlotType(Builder& t) {
    t.Name("SlotType")
        .Value("None", SlotType::None)
        .Value("Random", SlotType::Random)
        .Value("Red", SlotType::Red)
        .Value("Yellow", SlotType::Yellow)
        .Value("Purple", SlotType::Purple)
        .Value("Green", SlotType::Green)
        .Value("Blue", SlotType::Blue);
}

} // namespace Vellgate::Hideout::Missions
