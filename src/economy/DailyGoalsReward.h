#pragma once
// One reward slot of the day: the season-pass loot while the season pass
// is active, unlocked and onboarded, otherwise the fallback loot; none when
// the chosen loot has no kind or an amount below 1. Decided at each read.

#include "economy/Loot.h"
#include "engine/reflect/Provider.h"

#include <optional>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::LiveOps::Progression {
class ISeasonPassService;
}

namespace Vellgate::Economy {

class DailyGoalsReward {
public:
    Loot _seasonPassLoot;
    Loot _fallbackLoot;

    std::optional<Loot> loot() const;

    static void InitializeType(Engine::Provider<LiveOps::Progression::ISeasonPassService> seasonPassProvider);
    static void ResetTypeForTests();

    static void Reflect(Engine::TypeBuilder<DailyGoalsReward>& t);
};

class DailyGoalsRewardParameters {
public:
    std::vector<DailyGoalsReward> _slots;
    const std::vector<DailyGoalsReward>& slots() const { return _slots; }

    static void Reflect(Engine::TypeBuilder<DailyGoalsRewardParameters>& t);
};

} // namespace Vellgate::Economy
