#pragma once
// How the season pass cells pick a reward's pictures: a kind's big icon,
// else its small one; and which loot a season outfit shows (the loot it
// paid when it has paid, its main loot once the reward is claimed, else
// the loot it would pay now).

#include "liveops/services/progression/SeasonPassReward.h"

#include <string>

namespace Vellgate::Economy {
class Loot;
class LootParameters;
class SeasonOutfitLootParameters;
} // namespace Vellgate::Economy

namespace Vellgate::LiveOps::Views {

class SeasonPassRewardLook {
public:
    SeasonPassRewardLook() = delete;

    static std::string BigIconOf(const Economy::LootParameters* kind);
    static const Economy::Loot& OutfitLootToShow(const Economy::SeasonOutfitLootParameters& outfit,
                                                 Progression::SeasonPassReward::RewardStatus status);
};

} // namespace Vellgate::LiveOps::Views
