#pragma once
// The headline of a claimed mission's celebration: one of the mission
// assignment kind (MissionAssignmentLootParameters) with the crew that
// earned it, taken before the claim frees them. The mission card's claim
// makes it; the mission celebration shows its assignees.

#include "economy/Loot.h"

#include <vector>

namespace Vellgate::Hideout {
class IAssignee;
}

namespace Vellgate::Hideout::Missions {

class MissionAssignmentLoot final : public Economy::Loot {
public:
    MissionAssignmentLoot(Economy::LootParameters* parameters, int amount, std::vector<Hideout::IAssignee*> assignees)
        : Economy::Loot(parameters, amount), assignees(std::move(assignees)) {}
    std::vector<Hideout::IAssignee*> assignees;
};

} // namespace Vellgate::Hideout::Missions
