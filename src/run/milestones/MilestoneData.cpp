/*
 * Rolls the basic reward, checks the authoring rules and registers the fields for loading.
 * CheckLoaded is hooked in as the load check and turns the problems collected by Validate into one
 * error, so milestone stepping can rely on an interval that is positive and larger than the first
 * distance.
 */
#include "run/milestones/MilestoneData.h"

#include "economy/BudgetedLootTable.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "onboarding/OnboardingSaveKey.h"

namespace Vellgate::Run::Milestones {

bool MilestoneData::hideoutOnboardingCompleted() const {
    return _hideoutOnboardingSaveKey && _hideoutOnboardingSaveKey->completed();
}

Economy::Loot MilestoneData::RollBasicLoot() const {
    if (_basicMilestoneLootTable) {
        // The roll may come back empty, hold a null first entry or hold an entry without loot;
        // each of these falls through to the throw, so a caller gets real loot or an exception.
        const auto entries = _basicMilestoneLootTable->RollForLootEntry();
        if (!entries.empty() && entries.front())
            if (std::optional<Economy::Loot> loot = entries.front()->GetLoot(1)) return *loot;
    }
    throw Engine::InvalidDataError("The basic milestone loot table gave no reward");
}

bool MilestoneData::Validate(std::vector<std::string>& problems) const {
    // The caller's list may already hold problems, so success means that this call added none.
    const std::size_t before = problems.size();
    if (_milestoneInterval <= 0) problems.push_back("_milestoneInterval: must be greater than 0");
    // Equality is refused too: the milestone after the first one sits at the interval itself, so
    // 1000 and 1000 would step from 1000 to 1000 and never advance. With 500 and 1000 the
    // positions are 500, 1000, 2000.
    if (_firstMilestoneDistance >= _milestoneInterval)
        problems.push_back("_firstMilestoneDistance: must be smaller than _milestoneInterval");
    if (!_basicMilestoneLootTable) problems.push_back("_basicMilestoneLootTable: is not set");
    return problems.size() == before;
}

void MilestoneData::CheckLoaded(const MilestoneData& data) {
    std::vector<std::string> problems;
    if (data.Validate(problems)) return;
    std::string text;
    for (const std::string& problem : problems)
        text += (text.empty() ? "" : "; ") + problem;
    throw Engine::InvalidDataError(text);
}

void MilestoneData::Reflect(Engine::TypeBuilder<MilestoneData>& t) {
    t.Name("MilestoneData")
        .Field("_firstMilestoneDistance", &MilestoneData::_firstMilestoneDistance)
        .Field("_milestoneInterval", &MilestoneData::_milestoneInterval)
        .Field("_milestoneStartBuffer", &MilestoneData::_milestoneStartBuffer)
        .Field("_milestoneEndBuffer", &MilestoneData::_milestoneEndBuffer)
        .Field("_tutorialLoot", &MilestoneData::_tutorialLoot)
        .Field("_basicMilestoneLootTable", &MilestoneData::_basicMilestoneLootTable)
        .Field("_oncePerRunOnly", &MilestoneData::_oncePerRunOnly)
        .Field("_hideoutOnboardingSaveKey", &MilestoneData::_hideoutOnboardingSaveKey)
        .Field("_vaultRoomOnboardingForceSpawnLoot", &MilestoneData::_vaultRoomOnboardingForceSpawnLoot)
        .LoadCheck(&MilestoneData::CheckLoaded);
}

} // namespace Vellgate::Run::Milestones
