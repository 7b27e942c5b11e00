#pragma once
// The chance that a spawned token is worth 2: the accumulated
// DoubleTokenChanceBonusEffect (0 until InitializeType hands the lazy
// bonus-effect provider over at start-up).

#include <functional>

namespace Vellgate::Crew {
class IBonusEffectService;
}

namespace Vellgate::Interactables {

class TokenPickupHelper {
public:
    TokenPickupHelper() = delete;
    static void InitializeType(std::function<Crew::IBonusEffectService*()> bonusEffects);
    static float chanceToDouble();
};

} // namespace Vellgate::Interactables
