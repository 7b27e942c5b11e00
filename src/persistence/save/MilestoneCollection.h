/*
 * Holds the next milestone and the loot entries already received in the run; a fresh record starts
 * at 0 with an empty list.
 */
#pragma once
// Distance-milestone progress of an interrupted run.

#include "economy/records/BudgetedLootTableEntryId.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct MilestoneCollection {
    int nextMilestone = 0;
    std::vector<Economy::BudgetedLootTableEntryId> oncePerRunOnlyReceived;

    static void Reflect(Engine::TypeBuilder<MilestoneCollection>& t);
};

} // namespace Vellgate::Persistence::Save
