#pragma once
// The designer data of the distance milestones: the first milestone's run
// distance and the interval of the later ones, the free lengths kept before
// and after a milestone (track units), the tutorial rewards handed out
// first, the basic reward table (while the vault room is locked, and the
// fallback), the vault-room entries that may come once per run and the
// vault offered once per run after the hideout onboarding.

#include "economy/BudgetedLootTableEntry.h"
#include "economy/Loot.h"

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {
class BudgetedLootTable;
}

namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}

namespace Vellgate::Run::Milestones {

class MilestoneData {
public:
    int _firstMilestoneDistance = 500;
    int _milestoneInterval = 1000;
    float _milestoneStartBuffer = 10.0f;
    float _milestoneEndBuffer = 10.0f;
    std::vector<Economy::Loot> _tutorialLoot;
    Economy::BudgetedLootTable* _basicMilestoneLootTable = nullptr;
    std::vector<Economy::BudgetedLootTableEntry> _oncePerRunOnly;
    Onboarding::OnboardingSaveKey* _hideoutOnboardingSaveKey = nullptr;
    Economy::Loot _vaultRoomOnboardingForceSpawnLoot;

    int firstMilestoneDistance() const { return _firstMilestoneDistance; }
    int milestoneInterval() const { return _milestoneInterval; }
    float milestoneStartBuffer() const { return _milestoneStartBuffer; }
    float milestoneEndBuffer() const { return _milestoneEndBuffer; }
    const std::vector<Economy::Loot>& tutorialLoot() const { return _tutorialLoot; }
    const std::vector<Economy::BudgetedLootTableEntry>& oncePerRunOnly() const { return _oncePerRunOnly; }
    // False without a save key.
    bool hideoutOnboardingCompleted() const;
    const Economy::Loot& vaultRoomOnboardingForceSpawnLoot() const { return _vaultRoomOnboardingForceSpawnLoot; }

    // One entry of the basic table with a budget of 1.
    //
    // Fails: InvalidDataError "The basic milestone loot table gave no reward"
    // when the table is missing or yields nothing.
    Economy::Loot RollBasicLoot() const;

    // The authoring rules: a first milestone below the interval, a positive
    // interval and a basic table. Appends the broken ones ("field: rule").
    // An interval of 0 would stop the first run (its milestone search never
    // ends), so every load checks them (CheckLoaded: InvalidDataError with
    // the broken rules, which the asset database prefixes with the file).
    bool Validate(std::vector<std::string>& problems) const;
    static void CheckLoaded(const MilestoneData& data);

    static void Reflect(Engine::TypeBuilder<MilestoneData>& t);
};

} // namespace Vellgate::Run::Milestones
