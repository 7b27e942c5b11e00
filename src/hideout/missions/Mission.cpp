/*
 * Carries the values a generator entry chose for a mission and turns them into a saved record or a
 * line of text. The constructor takes everything over and derives the slot colours once.
 * RecalculateRewardAmounts changes the rewards in memory only, so a record made earlier by
 * ToRecord keeps its old amounts until someone writes the new ones into it. ToRecord and outside
 * callers share SerializeRewards, which keeps the stored form of rewards the same on both paths.
 */
#include "hideout/missions/Mission.h"

#include "economy/CurrencyParameters.h"
#include "economy/LootParameters.h"
#include "engine/base/TextFormat.h"
#include "hideout/missions/MissionSlotData.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::Hideout::Missions {

namespace {

// How far below a whole number a scaled amount may fall from float noise
// and still count as that number.
constexpr double RoundingTolerance = 1e-4;

} // namespace

std::string MissionLoot::ToString() const {
    return Engine::Format("(powerRequirement:{0}, loot:{1})", _powerRequirement, _loot.ToString());
}

Mission::Mission(int version, std::string generatorGuid, int seed, Economy::CurrencyItem basePrice,
                 int baseDurationInMinutes, float rewardMultiplier, std::vector<MissionLoot> reward,
                 std::vector<const MissionSlotData*> slots, const MissionTypeData* missionTypeData, int difficulty,
                 std::string missionTitleStringID)
    : _version(version), _generatorGuid(std::move(generatorGuid)), _seed(seed), _difficulty(difficulty),
      _missionTypeData(missionTypeData), _titleStringID(std::move(missionTitleStringID)), _basePrice(basePrice),
      _baseDurationInMinutes(baseDurationInMinutes), _rewardMultiplier(rewardMultiplier), _reward(std::move(reward)),
      _slots(std::move(slots)) {
    // Reads the member, because the slots parameter has been moved from by now. A null slot still
    // adds a null colour, so both lists keep the same indices.
    for (const MissionSlotData* slot : _slots)
        _slotColors.push_back(slot ? slot->bonusAffinityColor : nullptr);
}

void Mission::RecalculateRewardAmounts(float newRewardMultiplier) {
    // Amounts are scaled relative to the current multiplier, so the ratio has to be taken before
    // that is overwritten at the end. Calling setRewardMultiplier with the new value first would
    // make the ratio 1 and leave the amounts unscaled.
    const double ratio = static_cast<double>(newRewardMultiplier) / static_cast<double>(_rewardMultiplier);
    for (MissionLoot& reward : _reward) {
        const Economy::Loot& loot = reward.loot();
        if (!loot.parameters()) continue;
        // The stored amount: a kind's own bonus is applied again when it is read.
        const double scaled = std::ceil(ratio * static_cast<double>(loot.baseAmount()) - RoundingTolerance);
        // Rounding up can leave a gain after a round trip: 5 at multiplier 1 becomes 8 at 1.5 (7.5
        // rounded up), and going back to 1 gives 6 (5.33 rounded up). A stored amount of 0 becomes
        // 1.
        const int amount = static_cast<int>(std::max(1.0, scaled));
        // The new reward is fully built before the assignment, which matters because loot refers
        // into the reward being replaced.
        reward = MissionLoot(reward.powerRequirement(), Economy::Loot(loot.parameters(), amount));
    }
    _rewardMultiplier = newRewardMultiplier;
}

SerializedMissionData Mission::ToRecord(int currentIndex) const {
    SerializedMissionData record;
    record.generatorGuid = _generatorGuid;
    record.version = _version;
    record.seed = _seed;
    record.currentIndex = currentIndex;
    record.rewardMultiplier = _rewardMultiplier;
    record.rewards = SerializeRewards(_reward);
    // A null slot is written as SlotType::None rather than skipped, so positions in the record
    // match those in the mission.
    for (const MissionSlotData* slot : _slots)
        record.slots.push_back(static_cast<int>(slot ? slot->type : SlotType::None));
    record.difficulty = _difficulty;
    return record;
}

// Rewards without loot parameters are left out, so the result can be shorter than the input and
// its indices need not match.
std::vector<Economy::SerializableLoot> Mission::SerializeRewards(std::span<const MissionLoot> rewards) {
    std::vector<Economy::SerializableLoot> stored;
    for (const MissionLoot& reward : rewards)
        if (reward.loot().parameters()) stored.push_back(reward.loot().Serializable());
    return stored;
}

std::string Mission::ToString() const {
    std::string rewards = "[";
    for (std::size_t i = 0; i < _reward.size(); ++i)
        rewards += (i ? ", " : "") + _reward[i].ToString();
    rewards += "]";
    std::string slots = "[";
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        slots += i ? ", " : "";
        // The qualified name is needed: inside this method a plain ToString would find the member,
        // not the free function for slot types.
        slots += _slots[i] ? Missions::ToString(_slots[i]->type) : std::string("null");
    }
    slots += "]";
    return "(generatorGuid:" + _generatorGuid + "," + Engine::Format(" seed:{0},", _seed) + " title:" + _titleStringID +
           "," + Engine::Format(" basePrice:{0},", _basePrice.ToString<Economy::CurrencyParameters>()) +
           Engine::Format(" baseDurationInMinutes:{0},", _baseDurationInMinutes) +
           Engine::Format(" rewardMultiplier:{0},", _rewardMultiplier) + " reward:" + rewards + ", slots:" + slots +
           ")" + Engine::Format(" difficulty:{0})", _difficulty);
}

} // namespace Vellgate::Hideout::Missions
