#pragma once
// One kind of mission a generator can roll (a record in a generator's
// list): its identity (guid; its title key is "Mission_" + guid), the
// lowest room pool that allows it, its weight among the allowed entries,
// difficulty, base price and duration, its crew slots as slot types and
// its rewards as (power requirement, budget) pairs.
//
// GenerateMission: the next seed, the slots rolled over the slot types, the
// price in the resources' currency, a reward multiplier of 1 + the
// mission-reward bonus, and per reward generator one reward rolled with
// round-half-even(budget × multiplier) (single precision). RegenerateMission
// rebuilds a saved mission from its record and the entry's current data:
// the saved slot types (each must still have its slot kind; none saved: the
// slot types rolled afresh with every colour allowed), the saved difficulty
// when it is 1 or more, the entry's price and duration, the saved
// multiplier (0 read as 1), and the saved rewards paired by position with
// the entry's reward generators, leaving out those whose kind the resources
// no longer know or whose amount is below 1; nothing when no reward or a
// slot kind is left.
//
// Seeds: one counter shared by all entries, started from the device's tick
// counter when first used (so seeds of one application run follow each
// other, and a new run starts elsewhere), skipping every seed whose
// mission id (guid + seed) is in use. The bonus-effect service and the
// clock come through InitializeType.
//
// Fails: generating before InitializeType is an InvalidOperationError.

#include "engine/reflect/Provider.h"
#include "hideout/missions/Mission.h"
#include "hideout/missions/SlotType.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class IClock;
}

namespace Vellgate::Crew {
class IBonusEffectService;
}

namespace Vellgate::Hideout::Missions {

class ISlotColorAvailability;
class MissionGeneratorResources;

struct RewardGenerator {
    int power = 0;
    int budget = 0;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("RewardGenerator").Field("power", &RewardGenerator::power).Field("budget", &RewardGenerator::budget);
    }
};

class MissionGeneratorEntry {
public:
    static constexpr const char* MissionNamePrefix = "Mission_";
    // Whether a mission id is already taken.
    using IdInUse = std::function<bool(const std::string&)>;

    std::string guid;
    int pool = 1;
    float weight = 1.0f;
    int difficulty = 1;
    int cost = 0;
    int durationInMinutes = 0;
    std::vector<SlotType> slotTypes{SlotType::Random, SlotType::None, SlotType::None};
    std::vector<RewardGenerator> rewardGenerators;

    std::string titleStringID() const { return MissionNamePrefix + guid; }

    Mission GenerateMission(int version, MissionGeneratorResources& resources,
                            const ISlotColorAvailability* slotColorAvailability, const IdInUse& inUse = {}) const;
    std::optional<Mission> RegenerateMission(const SerializedMissionData& data,
                                             MissionGeneratorResources& resources) const;
    std::vector<MissionLoot> RollReward(MissionGeneratorResources& resources, float rewardMultiplier) const;

    // The next seed whose mission id with this entry's guid is not in use.
    int NextSeed(const IdInUse& inUse = {}) const;

    static void InitializeType(Engine::Provider<Crew::IBonusEffectService> bonusEffectService,
                               Engine::Provider<Engine::IClock> clock);
    static void ResetTypeForTests();

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("MissionGeneratorEntry")
            .Field("guid", &MissionGeneratorEntry::guid)
            .Field("pool", &MissionGeneratorEntry::pool)
            .Field("weight", &MissionGeneratorEntry::weight)
            .Field("difficulty", &MissionGeneratorEntry::difficulty)
            .Field("cost", &MissionGeneratorEntry::cost)
            .Field("durationInMinutes", &MissionGeneratorEntry::durationInMinutes)
            .Field("slotTypes", &MissionGeneratorEntry::slotTypes)
            .Field("rewardGenerators", &MissionGeneratorEntry::rewardGenerators)
            .Method("InitializeType", &MissionGeneratorEntry::InitializeType);
    }
};

} // namespace Vellgate::Hideout::Missions
