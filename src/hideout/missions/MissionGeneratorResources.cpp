/*
 * Answers the entries' requests for loot, loot kinds and crew slots out of the asset's own lists.
 * RollSlots first fills _allowed and DrawAllowed then picks from it, so the draw has meaning only
 * within a running roll. Rolls that come up short get a substitute where one exists: the fallback
 * reward for loot, the full list of slot kinds for colours. CheckLoaded refuses an asset without a
 * usable slot kind, which is what keeps the draws from running on an empty list.
 */
#include "hideout/missions/MissionGeneratorResources.h"

#include "core/logging/Log.h"
#include "core/util/CollectionExtensions.h"
#include "economy/LootParameters.h"
#include "engine/base/Errors.h"
#include "hideout/missions/AbstractMissionRewardGenerator.h"
#include "hideout/missions/ISlotColorAvailability.h"
#include "hideout/missions/MissionSlotData.h"

namespace Vellgate::Hideout::Missions {

namespace {

const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("MissionGeneratorResources");
    return *log;
}

} // namespace

// The map is built once and kept, even when it is empty, so loot kinds the reward generator gains
// afterwards are not found. Null kinds are left out because their id is read here.
const std::map<std::string, Economy::LootParameters*>& MissionGeneratorResources::lootParamLookup() {
    if (!_lootParamLookup) {
        _lootParamLookup.emplace();
        if (_rewardGenerator)
            for (Economy::LootParameters* kind : _rewardGenerator->GetLoot())
                if (kind) (*_lootParamLookup)[kind->serializableId()] = kind;
    }
    return *_lootParamLookup;
}

Economy::Loot MissionGeneratorResources::RollLoot(int budget) {
    std::optional<Economy::Loot> rolled = _rewardGenerator ? _rewardGenerator->RollLoot(budget) : std::nullopt;
    if (!rolled || !rolled->parameters()) return _fallbackReward;
    return *rolled;
}

Economy::LootParameters* MissionGeneratorResources::GetLootParameter(const std::string& lootId) {
    const auto& lookup = lootParamLookup();
    const auto found = lookup.find(lootId);
    return found == lookup.end() ? nullptr : found->second;
}

const MissionSlotData* MissionGeneratorResources::DrawAllowed() {
    return Core::Util::CollectionExtensions::GetRandomElement(_allowed);
}

std::vector<const MissionSlotData*>
MissionGeneratorResources::RollSlots(std::span<const SlotType> slotTypes,
                                     const ISlotColorAvailability* slotColorAvailability) {
    // _allowed is a member reused between calls, so kinds from the previous roll have to go first.
    _allowed.clear();
    for (const MissionSlotData* slot : _missionSlotDatas) {
        if (!slot) continue;
        // With an availability given, a slot kind without a colour is left out as well; without
        // one, every kind that is not null gets in.
        if (!slotColorAvailability ||
            (slot->bonusAffinityColor && slotColorAvailability->IsUnlocked(*slot->bonusAffinityColor)))
            _allowed.push_back(slot);
    }
    // Nothing unlocked would leave Random slots with nothing to draw, so the colour filter is
    // dropped altogether.
    if (_allowed.empty())
        for (const MissionSlotData* slot : _missionSlotDatas)
            if (slot) _allowed.push_back(slot);

    std::vector<const MissionSlotData*> slots;
    for (const SlotType type : slotTypes) {
        switch (type) {
        case SlotType::None:
            // The result can be shorter than slotTypes: Random, None, None gives a single slot.
            break;
        case SlotType::Random:
            slots.push_back(DrawAllowed());
            break;
        case SlotType::Red:
        case SlotType::Yellow:
        case SlotType::Purple:
        case SlotType::Green:
        case SlotType::Blue: {
            const MissionSlotData* fixed = nullptr;
            if (TryGetSlotData(type, fixed)) {
                slots.push_back(fixed);
            } else {
                ClassLog().Error("No MissionSlotData found for type: " + ToString(type) + ". Check setup");
                // This draw comes from the same filtered list as a Random slot, so the colour
                // asked for may be replaced by another.
                slots.push_back(DrawAllowed());
            }
            break;
        }
        default:
            // Slot types can be cast from plain integers, so a value outside the enum can arrive
            // here.
            throw Engine::ArgumentOutOfRangeError("slotTypes");
        }
    }
    return slots;
}

// List order decides when several kinds share a type. On failure slotData is set to null, so a
// caller's earlier pointer does not survive.
bool MissionGeneratorResources::TryGetSlotData(SlotType slotType, const MissionSlotData*& slotData) const {
    for (const MissionSlotData* slot : _missionSlotDatas) {
        if (slot && slot->type == slotType) {
            slotData = slot;
            return true;
        }
    }
    slotData = nullptr;
    return false;
}

void MissionGeneratorResources::CheckLoaded(const MissionGeneratorResources& resources) {
    if (!resources._baseCostType)
        throw Engine::InvalidDataError("_baseCostType: the currency of the mission prices is missing");
    if (!resources._rewardGenerator) throw Engine::InvalidDataError("_rewardGenerator: missing");
    if (resources._cooldownDuration < 0.0f) throw Engine::InvalidDataError("_cooldownDuration: must not be negative");
    // Null elements do not count: a list holding only nulls is refused just like an empty one.
    bool anySlot = false;
    for (const MissionSlotData* slot : resources._missionSlotDatas)
        anySlot = anySlot || slot;
    if (!anySlot) throw Engine::InvalidDataError("_missionSlotDatas: needs at least one slot kind");
}

} // namespace Vellgate::Hideout::Missions
