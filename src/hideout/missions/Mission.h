#pragma once
// One hideout mission as its generator entry made it: title, price,
// duration, crew slots and rewards with their power requirements. After it
// is made only its reward multiplier and reward amounts change
// (RecalculateRewardAmounts).
//
// RecalculateRewardAmounts scales every reward's stored amount by the new
// multiplier over the current one, rounding up, in double precision and
// with a tolerance of 1e-4 below the ceiling (so 10 at 1 → 11 at 1.1 → 10
// at 1 again rather than 11); an amount never drops below 1.

#include "economy/records/CurrencyItem.h"
#include "economy/records/SerializableLoot.h"
#include "hideout/SerializedMissionData.h"
#include "hideout/missions/MissionLoot.h"

#include <span>
#include <string>
#include <vector>

namespace Vellgate::Hideout {
class ColorAffinity;
}

namespace Vellgate::Hideout::Missions {

class MissionSlotData;
class MissionTypeData;

class Mission {
public:
    Mission(int version, std::string generatorGuid, int seed, Economy::CurrencyItem basePrice,
            int baseDurationInMinutes, float rewardMultiplier, std::vector<MissionLoot> reward,
            std::vector<const MissionSlotData*> slots, const MissionTypeData* missionTypeData, int difficulty,
            std::string missionTitleStringID);

    int version() const { return _version; }
    const std::string& generatorGuid() const { return _generatorGuid; }
    int seed() const { return _seed; }
    int difficulty() const { return _difficulty; }
    const MissionTypeData* missionTypeData() const { return _missionTypeData; }
    const std::string& titleStringID() const { return _titleStringID; }
    const Economy::CurrencyItem& basePrice() const { return _basePrice; }
    int baseDurationInMinutes() const { return _baseDurationInMinutes; }
    float rewardMultiplier() const { return _rewardMultiplier; }
    void setRewardMultiplier(float value) { _rewardMultiplier = value; }
    const std::vector<MissionLoot>& reward() const { return _reward; }
    const std::vector<const MissionSlotData*>& slots() const { return _slots; }
    // Each slot's colour, in slot order (null for a slot without one).
    const std::vector<const ColorAffinity*>& slotColors() const { return _slotColors; }

    void RecalculateRewardAmounts(float newRewardMultiplier);
    // A new record of this mission in slot currentIndex: version, guid,
    // seed, multiplier, difficulty, slot types and rewards; no timing.
    SerializedMissionData ToRecord(int currentIndex) const;
    // The stored form of each reward that has loot (its kind's id and its
    // own amount, before a kind's bonus), in order.
    static std::vector<Economy::SerializableLoot> SerializeRewards(std::span<const MissionLoot> rewards);
    std::string ToString() const;

private:
    int _version;
    std::string _generatorGuid;
    int _seed;
    int _difficulty;
    const MissionTypeData* _missionTypeData;
    std::string _titleStringID;
    Economy::CurrencyItem _basePrice;
    int _baseDurationInMinutes;
    float _rewardMultiplier;
    std::vector<MissionLoot> _reward;
    std::vector<const MissionSlotData*> _slots;
    std::vector<const ColorAffinity*> _slotColors;
};

} // namespace Vellgate::Hideout::Missions
