#pragma once
// Marks the reward kinds that only make sense in the season that paid them
// (the season's energy-capacity boost and XP multiplier): the season pass
// writes such rewards of an ended season off instead of paying them.

namespace Vellgate::Economy {

class ISeasonSpecificLootParameters {
public:
    virtual ~ISeasonSpecificLootParameters() = default;
};

} // namespace Vellgate::Economy
