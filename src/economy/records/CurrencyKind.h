#pragma once
// The kinds of currency the UI tells apart when a price cannot be paid
// (which one to explain first, and whether the shop sells it): the
// economy's currency classes as the modules below it name them. Blueprint
// stands for every blueprint kind, the room tokens and the upgrade tokens.

#include <cstdint>

namespace Vellgate::Economy {

enum class CurrencyKind : std::int32_t {
    Other = 0,
    Blueprint = 1,
    ResearchToken = 2,
    Token = 3,
    Key = 4,
    Coin = 5,
    SkinToken = 6,
};

} // namespace Vellgate::Economy
