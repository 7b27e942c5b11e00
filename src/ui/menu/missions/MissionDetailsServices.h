/*
 * Binds the mission views' interface to the live game services. The in-progress popup builds one
 * when it loads with the services installed and none set, then lends it to its finish button as a
 * plain interface pointer. Another implementation can therefore stand in without the views
 * changing.
 */
#pragma once
// The mission views' services as the game runs them: the mission service,
// the wallet and the assignment service.

#include "ui/menu/missions/IMissionDetailsServices.h"

#include <memory>

namespace Vellgate::Economy {
class Wallet;
}
namespace Vellgate::Hideout::Assignments {
class AssignmentService;
}
namespace Vellgate::Hideout::Missions {
class MissionService;
}

namespace Vellgate::UI::Menu::Missions {

class MissionDetailsServices final : public IMissionDetailsServices {
public:
    // Throws ArgumentNullError when one of the three is null, so an object that exists has all its
    // services.
    MissionDetailsServices(std::shared_ptr<Hideout::Missions::MissionService> missionService,
                           std::shared_ptr<Economy::Wallet> wallet,
                           std::shared_ptr<Hideout::Assignments::AssignmentService> assignmentService);

    Crew::Abilities::MissionAbilityCalculation
    CalculateAssignment(const Hideout::Missions::MissionAssignment& assignment) const override;
    Economy::CurrencyItem GetMissionStartPrice(const Hideout::Missions::MissionAssignment& assignment) const override;
    bool TryStartMission(Hideout::Missions::MissionAssignment& assignment) override;
    int visibleRewardCount() const override;
    // True only for the very object held in the mission service's current list, not for an equal
    // one.
    bool IsCurrentMission(const Hideout::Missions::MissionAssignment& assignment) const override;
    bool CanAssignPendingTeam(Hideout::Missions::MissionAssignment& assignment) const override;
    bool CanSpend(std::span<const Economy::CurrencyItem> price) const override;
    bool TrySpend(std::string_view source, std::string_view purchaseName,
                  std::span<const Economy::CurrencyItem> price) override;
    void Earn(std::string_view source, std::span<const Economy::CurrencyItem> items) override;

private:
    // Shared ownership keeps the three services alive as long as this object is. They are set once
    // in the constructor and no method replaces them.
    std::shared_ptr<Hideout::Missions::MissionService> _missionService;
    std::shared_ptr<Economy::Wallet> _wallet;
    std::shared_ptr<Hideout::Assignments::AssignmentService> _assignmentService;
};

} // namespace Vellgate::UI::Menu::Missions
