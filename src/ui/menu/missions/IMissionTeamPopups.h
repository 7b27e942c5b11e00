#pragma once
// Where a team card's tap leads: the mission assignee chooser with its
// payload, or the crew-busy popup when nobody can join. The game's form
// opens the popup registry's views through the UI system (MissionTeamCard
// uses it unless told otherwise).

#include "hideout/IMissionAssignee.h"
#include "ui/menu/missions/AssigneeSelectionPopup.h"
#include "ui/menu/missions/CrewBusyPopup.h"

namespace Vellgate::UI::Menu::Missions {

class IMissionTeamPopups {
public:
    virtual ~IMissionTeamPopups() = default;
    virtual void ShowAssigneeChooser(AssigneeSelectionPayload<Hideout::IMissionAssignee> payload) = 0;
    virtual void ShowCrewBusy(CrewBusyPayload payload) = 0;
};

} // namespace Vellgate::UI::Menu::Missions
