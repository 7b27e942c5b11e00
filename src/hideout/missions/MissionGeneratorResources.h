#pragma once
// What every mission of one generator shares (data asset): the currency of
// its prices, its cooldown in minutes (30 unless set), the reward that
// replaces a roll yielding nothing (or a loot without a kind), the reward
// generator, the mission type and the slot kinds rolls may use.
//
// RollSlots: a None slot type gives no slot; Random a uniformly drawn slot
// kind of a colour the availability reports unlocked (any kind when none
// is, or without availability); a colour the first slot kind of that type,
// unlocked or not, or, when there is none, "No MissionSlotData found for
// type: {0}. Check setup" (the type's name) is logged and a Random draw
// taken instead. lootParamLookup (the reward generator's kinds by stored
// id, a later duplicate replacing an earlier one) is built on first use.
//
// Fails: RollSlots of a value outside SlotType is an
// ArgumentOutOfRangeError("slotTypes"). Refused at load (InvalidDataError
// naming the field) without a currency, a reward generator or any slot
// kind, or with a negative cooldown.

#include "economy/Loot.h"
#include "economy/records/CurrencyItem.h"
#include "hideout/missions/SlotType.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Vellgate::Economy {
class CurrencyParameters;
class LootParameters;
} // namespace Vellgate::Economy

namespace Vellgate::Hideout::Missions {

class AbstractMissionRewardGenerator;
class ISlotColorAvailability;
class MissionSlotData;
class MissionTypeData;

class MissionGeneratorResources {
public:
    Economy::CurrencyParameters* _baseCostType = nullptr;
    float _cooldownDuration = 30.0f;
    Economy::Loot _fallbackReward;
    AbstractMissionRewardGenerator* _rewardGenerator = nullptr;
    MissionTypeData* _missionTypeData = nullptr;
    std::vector<MissionSlotData*> _missionSlotDatas;

    float cooldownDuration() const { return _cooldownDuration; }
    const MissionTypeData* missionTypeData() const { return _missionTypeData; }
    const std::map<std::string, Economy::LootParameters*>& lootParamLookup();

    Economy::CurrencyItem GetPrice(int price) const { return Economy::CurrencyItem(_baseCostType, price); }
    Economy::Loot RollLoot(int budget);
    // Null for an id no kind of the reward generator has.
    Economy::LootParameters* GetLootParameter(const std::string& lootId);
    std::vector<const MissionSlotData*> RollSlots(std::span<const SlotType> slotTypes,
                                                  const ISlotColorAvailability* slotColorAvailability);
    bool TryGetSlotData(SlotType slotType, const MissionSlotData*& slotData) const;

    static void CheckLoaded(const MissionGeneratorResources& resources);

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("MissionGeneratorResources")
            .Field("_baseCostType", &MissionGeneratorResources::_baseCostType)
            .Field("_cooldownDuration", &MissionGeneratorResources::_cooldownDuration)
            .Field("_fallbackReward", &MissionGeneratorResources::_fallbackReward)
            .Field("_rewardGenerator", &MissionGeneratorResources::_rewardGenerator)
            .Field("_missionTypeData", &MissionGeneratorResources::_missionTypeData)
            .Field("_missionSlotDatas", &MissionGeneratorResources::_missionSlotDatas)
            .LoadCheck(&MissionGeneratorResources::CheckLoaded);
    }

private:
    const MissionSlotData* DrawAllowed();

    std::optional<std::map<std::string, Economy::LootParameters*>> _lootParamLookup;
    // The slot kinds a Random slot may take in the roll running, reused.
    std::vector<const MissionSlotData*> _allowed;
};

} // namespace Vellgate::Hideout::Missions
