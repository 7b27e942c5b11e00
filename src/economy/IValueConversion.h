#pragma once
// Converts a share of a budget into an amount of one reward kind.

namespace Vellgate::Economy {

class LootParameters;

class IValueConversion {
public:
    virtual ~IValueConversion() = default;
    virtual int Convert(const LootParameters& loot, int amount) = 0;
};

} // namespace Vellgate::Economy
