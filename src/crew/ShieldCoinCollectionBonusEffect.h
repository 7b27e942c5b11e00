#pragma once
// A bonus-effect kind read by the powerups: coins per second added to the shield's coin collection.

#include <string_view>

namespace Vellgate::Crew {

class ShieldCoinCollectionBonusEffect {
public:
    static constexpr std::string_view effectType = "ShieldCoinCollectionBonusEffect";
};

} // namespace Vellgate::Crew
