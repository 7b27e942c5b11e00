/*
 * Turns a slot type into readable text.
 */
#include "hideout/missions/SlotType.h"

namespace Vellgate::Hideout::Missions {

std::string ToString(SlotType type) {
    switch (type) {
    case SlotType::None:
        return "None";
    case SlotType::Random:
        return "Random";
    case SlotType::Red:
        return "Red";
    case SlotType::Yellow:
        return "Yellow";
    case SlotType::Purple:
        return "Purple";
    case SlotType::Green:
        return "Green";
    case SlotType::Blue:
        return "Blue";
    }
    // Reached by values without a name, such as a number cast to the enum; they come out as
    // digits, so the text is never empty.
    return std::to_string(static_cast<int>(type));
}

} // namespace Vellgate::Hideout::Missions
