/*
 * Neither function keeps state; both try the preferred source first and fall back in a fixed
 * order.
 */
#include "liveops/views/SeasonPassRewardLook.h"

#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "economy/SeasonOutfitLootParameters.h"

namespace Vellgate::LiveOps::Views {

std::string SeasonPassRewardLook::BigIconOf(const Economy::LootParameters* kind) {
    if (!kind) return {};
    std::string big = kind->iconBig();
    return big.empty() ? kind->icon() : big;
}

const Economy::Loot& SeasonPassRewardLook::OutfitLootToShow(const Economy::SeasonOutfitLootParameters& outfit,
                                                            Progression::SeasonPassReward::RewardStatus status) {
    // Tested before the status, so a claimed outfit with a recorded payout shows that loot and not
    // its main one.
    if (outfit.isPaidOut() && outfit.paidOut()) return *outfit.paidOut();
    if (status == Progression::SeasonPassReward::RewardStatus::Claimed) return outfit.mainLoot();
    return outfit.toBePaidOutLoot();
}

} // namespace Vellgate::LiveOps::Views
