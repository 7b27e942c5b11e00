#pragma once
// What the mission details popup, its start button, team cards and reward
// slider ask of the game: the mission service's team calculation, start
// price, start and revealed reward count, the assignment service's group
// check of the pending team, whether an assignment is still
// one of the current missions (a refresh may have replaced it under an
// open popup), and the wallet's check, spend and earn.
// MissionDetailsServices is the game's; tests may hand a stand-in.

#include "crew/abilities/MissionAbilityCalculation.h"
#include "economy/records/CurrencyItem.h"

#include <span>
#include <string_view>

namespace Vellgate::Hideout::Missions {
class MissionAssignment;
}

namespace Vellgate::UI::Menu::Missions {

class IMissionDetailsServices {
public:
    virtual ~IMissionDetailsServices() = default;
    virtual Crew::Abilities::MissionAbilityCalculation
    CalculateAssignment(const Hideout::Missions::MissionAssignment& assignment) const = 0;
    virtual Economy::CurrencyItem
    GetMissionStartPrice(const Hideout::Missions::MissionAssignment& assignment) const = 0;
    virtual bool TryStartMission(Hideout::Missions::MissionAssignment& assignment) = 0;
    virtual int visibleRewardCount() const = 0;
    virtual bool IsCurrentMission(const Hideout::Missions::MissionAssignment& assignment) const = 0;
    // The assignment service accepts the pending team as a group.
    virtual bool CanAssignPendingTeam(Hideout::Missions::MissionAssignment& assignment) const = 0;

    virtual bool CanSpend(std::span<const Economy::CurrencyItem> price) const = 0;
    virtual bool TrySpend(std::string_view source, std::string_view purchaseName,
                          std::span<const Economy::CurrencyItem> price) = 0;
    virtual void Earn(std::string_view source, std::span<const Economy::CurrencyItem> items) = 0;
};

} // namespace Vellgate::UI::Menu::Missions
