#pragma once
// Designer data of the drone delivery: the crate grid (width x height),
// the blueprint of a grid's rewards (sets of crates by amount), the table
// each rewarded crate rolls its kind from, the fallback reward, the hammer
// currency and the onboarding step that unlocks the feature, and how
// hammers are budgeted on the track (the run time the first hammer of the
// day needs, what each further hammer adds, how many may be out at once).
// The defaults are a new asset's.
//
// GenerateLootTable makes one item per crate: pool positions are drawn
// uniformly (the engine's shared random generator) without replacement
// from the sets, each entered amountAvailable times; a set with an amount
// below 1 gives an empty crate ("empty"), any other crate the kind of one
// roll of rewardTable. When the table may pay nothing it warns "No
// rewards available for drone delivery, using fallback" and every crate's
// id is "empty" (the rewarded ones then pay the fallback). Too few pool
// slots for the grid give empty crates for the rest, with an error log.

#include "liveops/services/progression/DroneDeliveryRewardSet.h"
#include "persistence/save/RewardItem.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Economy {
class CurrencyLootParameters;
class FixedAmountLootTable;
class LootParameters;
class UnlockableLootParameters;
} // namespace Vellgate::Economy
namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}
namespace Vellgate::UI::Menu {
class BreadcrumbAsset;
}

namespace Vellgate::LiveOps::Progression {

class DroneDeliveryData {
public:
    static constexpr const char* EmptyRewardId = "empty";

    Economy::UnlockableLootParameters* requiredUnlock = nullptr;
    Onboarding::OnboardingSaveKey* requiredOnboarding = nullptr;
    UI::Menu::BreadcrumbAsset* newHammersBreadcrumb = nullptr;
    int width = 0;
    int height = 0;
    std::vector<DroneDeliveryRewardSet> rewardTypesBlueprintCount;
    Economy::FixedAmountLootTable* rewardTable = nullptr;
    Economy::LootParameters* fallBackReward = nullptr;
    Economy::CurrencyLootParameters* hammerCurrency = nullptr;
    int maxHammerSpawnsAtOneTime = 1;
    float minimumRequiredRunTimeForHammerSpawn = 30.0f;
    float requiredRunTimeIncrease = 30.0f;
    float requiredRunTimeIncreasePerHammer = 4.0f;

    int crateCount() const { return width * height; }
    // The sum of amountAvailable over the sets.
    int rewardSlotCount() const;
    // The designer's checks: more / fewer set slots than crates.
    bool TooManyRewardTypes() const { return rewardSlotCount() > crateCount(); }
    bool TooFewRewardTypes() const { return rewardSlotCount() < crateCount(); }

    std::vector<Persistence::Save::RewardItem> GenerateLootTable() const;

    static void Reflect(Engine::TypeBuilder<DroneDeliveryData>& t);
};

} // namespace Vellgate::LiveOps::Progression
