/*
 * Turns one entry's settings into a Mission, either freshly rolled or rebuilt from a saved record.
 * Both paths take slots, prices and loot kinds from the resources passed in, while the seed
 * counter and the two services sit in one static object shared by all entries. InitializeType has
 * to fill that object before anything is generated; rebuilding does not touch it. The seed does
 * not steer the slot or reward rolls, which is why a rebuild reads those from the record.
 */
#include "hideout/missions/MissionGeneratorEntry.h"

#include "core/injection/LazyService.h"
#include "core/util/NumberExtensions.h"
#include "crew/IBonusEffectService.h"
#include "crew/MissionRewardBonusEffect.h"
#include "economy/LootParameters.h"
#include "engine/platform/IClock.h"
#include "engine/platform/TickCount.h"
#include "hideout/SerializedMissionData.h"
#include "hideout/missions/MissionGeneratorResources.h"
#include "hideout/missions/MissionSlotData.h"

#include <cstdint>

namespace Vellgate::Hideout::Missions {

namespace {

struct Shared {
    Core::Injection::LazyService<Crew::IBonusEffectService> bonusEffects;
    Core::Injection::LazyService<Engine::IClock> clock;
    std::optional<std::int32_t> lastSeed;
};

// Built on first call, so it does not depend on the order in which other statics are set up.
Shared& Entries() {
    static Shared shared;
    return shared;
}

// One past value, wrapping as the 32-bit counter does.
std::int32_t After(std::int32_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + 1u); }

} // namespace

// The counter moves before it is tested, so the starting tick itself is not handed out: from tick
// 1000 the first seed is 1001, or 1002 if guid + "1001" is taken. The next entry to ask goes on
// from there. An empty inUse accepts the first value. After 2147483647 comes -2147483648, so seeds
// can be negative.
int MissionGeneratorEntry::NextSeed(const IdInUse& inUse) const {
    Shared& shared = Entries();
    if (!shared.lastSeed)
        shared.lastSeed = Engine::TickCount(shared.clock.Get("MissionGeneratorEntry has no clock yet."));
    // The counter starts low again after a reboot: a seed whose mission is
    // still saved (or registered) would give a second mission the first's id.
    do {
        shared.lastSeed = After(*shared.lastSeed);
    } while (inUse && inUse(guid + std::to_string(*shared.lastSeed)));
    return *shared.lastSeed;
}

Mission MissionGeneratorEntry::GenerateMission(int version, MissionGeneratorResources& resources,
                                               const ISlotColorAvailability* slotColorAvailability,
                                               const IdInUse& inUse) const {
    const int seed = NextSeed(inUse);
    std::vector<const MissionSlotData*> slots = resources.RollSlots(slotTypes, slotColorAvailability);
    const Economy::CurrencyItem basePrice = resources.GetPrice(cost);
    const auto& bonus = Entries().bonusEffects.Get("MissionGeneratorEntry has no bonus-effect service yet.");
    const float rewardMultiplier = 1.0f + bonus.GetAccumulativeEffect<Crew::MissionRewardBonusEffect, float>();
    std::vector<MissionLoot> reward = RollReward(resources, rewardMultiplier);
    return Mission(version, guid, seed, basePrice, durationInMinutes, rewardMultiplier, std::move(reward),
                   std::move(slots), resources.missionTypeData(), difficulty, titleStringID());
}

// Gives exactly one reward per reward generator, in list order; RegenerateMission relies on that
// order when it pairs by index. With a bonus of 0.25 the multiplier is 1.25, and a budget of 10
// becomes 12.5, which rounds to 12, while 14 becomes 17.5 and rounds to 18.
std::vector<MissionLoot> MissionGeneratorEntry::RollReward(MissionGeneratorResources& resources,
                                                           float rewardMultiplier) const {
    std::vector<MissionLoot> rewards;
    for (const RewardGenerator& generator : rewardGenerators) {
        const float budget = static_cast<float>(generator.budget) * rewardMultiplier;
        rewards.emplace_back(generator.power, resources.RollLoot(Core::Util::NumberExtensions::RoundToInt(budget)));
    }
    return rewards;
}

std::optional<Mission> MissionGeneratorEntry::RegenerateMission(const SerializedMissionData& data,
                                                                MissionGeneratorResources& resources) const {
    std::vector<const MissionSlotData*> slots;
    if (!data.slots.empty()) {
        for (const int type : data.slots) {
            const MissionSlotData* slot = nullptr;
            // One slot type without a slot kind gives up the whole mission rather than returning
            // it with fewer slots.
            if (!resources.TryGetSlotData(static_cast<SlotType>(type), slot)) return std::nullopt;
            slots.push_back(slot);
        }
    } else {
        slots = resources.RollSlots(slotTypes, nullptr);
    }
    if (data.rewards.empty()) return std::nullopt;
    std::vector<MissionLoot> rewards;
    // Surplus on either side is ignored. A skipped reward does not shift the rest: with powers 10,
    // 20 and 30 and the second kind gone, the first and third rewards keep 10 and 30.
    const std::size_t pairs = std::min(data.rewards.size(), rewardGenerators.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        Economy::LootParameters* kind = resources.GetLootParameter(data.rewards[i].lootParameterId);
        // A kind that left the game, or an amount a reward cannot have.
        if (!kind || data.rewards[i].amount < 1) continue;
        rewards.emplace_back(rewardGenerators[i].power, Economy::Loot(kind, data.rewards[i].amount));
    }
    if (rewards.empty()) return std::nullopt;
    const float multiplier = data.rewardMultiplier == 0.0f ? 1.0f : data.rewardMultiplier;
    // Version, guid and seed come from the record so that the mission keeps its identity. The
    // saved amounts are used as they are; the multiplier is only passed on and not applied again.
    return Mission(data.version, data.generatorGuid, data.seed, resources.GetPrice(cost), durationInMinutes, multiplier,
                   std::move(rewards), std::move(slots), resources.missionTypeData(),
                   data.difficulty >= 1 ? data.difficulty : difficulty, titleStringID());
}

// Dropping lastSeed makes the next seed start from the new clock's tick count.
void MissionGeneratorEntry::InitializeType(Engine::Provider<Crew::IBonusEffectService> bonusEffectService,
                                           Engine::Provider<Engine::IClock> clock) {
    Shared& shared = Entries();
    shared.bonusEffects = {std::move(bonusEffectService), nullptr};
    shared.clock = {std::move(clock), nullptr};
    shared.lastSeed.reset();
}

// Clears the services as well as the counter, so InitializeType must run again before the next
// mission is generated.
void MissionGeneratorEntry::ResetTypeForTests() { Entries() = Shared{}; }

} // namespace Vellgate::Hideout::Missions
