/*
 * Two sources of mission rewards: one hands out a fixed list in turn, the other rolls on a loot
 * table. Both return no loot when they have nothing to give, so callers must handle the empty
 * optional.
 */
#include "economy/BudgetedLootTable.h"
#include "economy/LootParameters.h"
#include "engine/base/Errors.h"
#include "hideout/missions/LootTableMissionRewardGenerator.h"
#include "hideout/missions/StaticMissionRewardGenerator.h"

namespace Vellgate::Hideout::Missions {

// The budget is ignored; the reward depends on the position alone.
std::optional<Economy::Loot> StaticMissionRewardGenerator::RollLoot(int) {
    if (_missionRewards.empty()) return std::nullopt;
    const int count = static_cast<int>(_missionRewards.size());
    // Brings any stored index into range, negatives included: with 3 rewards, 4 becomes 1 and -1
    // becomes 2. After index 2 the next roll starts at 0 again.
    const int at = ((_currentIndex % count) + count) % count;
    _currentIndex = (at + 1) % count;
    return _missionRewards[static_cast<std::size_t>(at)];
}

std::vector<Economy::LootParameters*> StaticMissionRewardGenerator::GetLoot() const {
    std::vector<Economy::LootParameters*> kinds;
    for (const Economy::Loot& reward : _missionRewards)
        kinds.push_back(reward.parameters());
    return kinds;
}

// Throws on an empty list or an index outside it, so bad data stops here, although RollLoot would
// tolerate both.
void StaticMissionRewardGenerator::CheckLoaded(const StaticMissionRewardGenerator& generator) {
    if (generator._missionRewards.empty())
        throw Engine::InvalidDataError("_missionRewards: a static reward generator needs at least one reward");
    if (generator._currentIndex < 0 || generator._currentIndex >= static_cast<int>(generator._missionRewards.size()))
        throw Engine::InvalidDataError("_currentIndex: " + std::to_string(generator._currentIndex) +
                                       " is not an index of _missionRewards");
}

std::optional<Economy::Loot> LootTableMissionRewardGenerator::RollLoot(int budget) {
    if (!_lootTable) return std::nullopt;
    // Asks for a single roll, hence only the front entry is used.
    std::vector<Economy::Loot> rolled = _lootTable->Roll(budget, 1);
    if (rolled.empty()) return std::nullopt;
    return rolled.front();
}

std::vector<Economy::LootParameters*> LootTableMissionRewardGenerator::GetLoot() const {
    return _lootTable ? _lootTable->allLoot() : std::vector<Economy::LootParameters*>{};
}

} // namespace Vellgate::Hideout::Missions
