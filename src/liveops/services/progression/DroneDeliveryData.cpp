/*
 * Turns the designer's reward sets into the stored crates of one grid and registers the data's
 * fields for reflection. Slots are drawn from a pool without replacement, and a crate whose slot
 * carries an amount then rolls its kind from the reward table. The result holds ids and amounts
 * only; the manager resolves them to loot later.
 */
#include "liveops/services/progression/DroneDeliveryData.h"

#include "core/logging/Log.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/FixedAmountLootTable.h"
#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "economy/UnlockableLootParameters.h"
#include "engine/base/Random.h"
#include "engine/loop/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "onboarding/OnboardingSaveKey.h"
#include "ui/menu/BreadcrumbAsset.h"

#include <fmt/format.h>

namespace Vellgate::LiveOps::Progression {

namespace {

const Core::Logging::Log& DataLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("DroneDeliveryData");
    return *log;
}

} // namespace

int DroneDeliveryData::rewardSlotCount() const {
    int slots = 0;
    // A negative amount counts as zero, which matches the pool loop in GenerateLootTable, where
    // such a set adds nothing. Sets of 5, -1 and 3 give 8 slots.
    for (const auto& set : rewardTypesBlueprintCount)
        slots += set.amountAvailable > 0 ? set.amountAvailable : 0;
    return slots;
}

std::vector<Persistence::Save::RewardItem> DroneDeliveryData::GenerateLootTable() const {
    // The pool points into rewardTypesBlueprintCount, so that vector must not change while crates
    // are drawn.
    std::vector<const DroneDeliveryRewardSet*> pool;
    for (const auto& set : rewardTypesBlueprintCount)
        for (int i = 0; i < set.amountAvailable; ++i)
            pool.push_back(&set);
    const bool rewardLess = !rewardTable || !rewardTable->allowedToPayout();
    if (rewardLess) Engine::Console::LogWarning("No rewards available for drone delivery, using fallback");
    // A negative product is clamped to 0, since reserve would otherwise get a huge unsigned size.
    const int crates = crateCount() > 0 ? crateCount() : 0;
    if (static_cast<int>(pool.size()) < crates)
        DataLog().Error(
            fmt::format("The reward sets give {0} crates of a grid of {1}; the others are empty", pool.size(), crates));
    std::vector<Persistence::Save::RewardItem> items;
    items.reserve(static_cast<std::size_t>(crates));
    for (int crate = 0; crate < crates; ++crate) {
        // The item starts as an empty crate and stays so once the pool has run out: 9 crates over
        // 7 slots leave the last two like this.
        Persistence::Save::RewardItem item{EmptyRewardId, 0, 0};
        if (!pool.empty()) {
            const int position = Engine::Random::shared().Range(0, static_cast<int>(pool.size()));
            const DroneDeliveryRewardSet& set = *pool[static_cast<std::size_t>(position)];
            pool.erase(pool.begin() + position);
            // Both amounts are kept even if no kind is rolled, because an id of "empty" with a
            // count of at least 1 is what makes the manager pay the fallback.
            item.rewardCount = set.rewardAmount;
            item.fallBackRewardAmount = set.fallBackRewardAmount;
            if (!rewardLess && set.rewardAmount >= 1) {
                // Only the rolled kind counts; the entry's own amount is not used.
                const std::vector<Economy::Loot> rolled = rewardTable->Roll(1);
                if (!rolled.empty() && rolled.front().parameters())
                    item.rewardID = rolled.front().parameters()->serializableId();
            }
        }
        items.push_back(std::move(item));
    }
    return items;
}

void DroneDeliveryData::Reflect(Engine::TypeBuilder<DroneDeliveryData>& t) {
    t.Name("DroneDeliveryData")
        .Field("requiredUnlock", &DroneDeliveryData::requiredUnlock)
        .Field("requiredOnboarding", &DroneDeliveryData::requiredOnboarding)
        .Field("newHammersBreadcrumb", &DroneDeliveryData::newHammersBreadcrumb)
        .Field("width", &DroneDeliveryData::width)
        .Field("height", &DroneDeliveryData::height)
        .Field("rewardTypesBlueprintCount", &DroneDeliveryData::rewardTypesBlueprintCount)
        .Field("rewardTable", &DroneDeliveryData::rewardTable)
        .Field("fallBackReward", &DroneDeliveryData::fallBackReward)
        .Field("hammerCurrency", &DroneDeliveryData::hammerCurrency)
        .Field("maxHammerSpawnsAtOneTime", &DroneDeliveryData::maxHammerSpawnsAtOneTime)
        .Field("minimumRequiredRunTimeForHammerSpawn", &DroneDeliveryData::minimumRequiredRunTimeForHammerSpawn)
        .Field("requiredRunTimeIncrease", &DroneDeliveryData::requiredRunTimeIncrease)
        .Field("requiredRunTimeIncreasePerHammer", &DroneDeliveryData::requiredRunTimeIncreasePerHammer);
}

} // namespace Vellgate::LiveOps::Progression
