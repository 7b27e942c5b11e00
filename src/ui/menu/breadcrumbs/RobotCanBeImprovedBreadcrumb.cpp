/*
 * Shows the badge at the first unlocked robot that is newly upgradeable and free. The flag is read
 * before the assignment, so robots with an assignment have theirs refreshed too.
 */
#include "ui/menu/breadcrumbs/RobotCanBeImprovedBreadcrumb.h"

#include "crew/IRobotData.h"
#include "crew/IRobotService.h"
#include "ui/menu/breadcrumbs/BreadcrumbServices.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

bool RobotCanBeImprovedBreadcrumb::AllowShow() const {
    Crew::IRobotService* robots = BreadcrumbServices::robots();
    if (!robots) return BreadcrumbServices::Missing(*this, _reported, "robot service");
    for (Crew::IRobotData* robot : robots->GetUnlockedRobots())
        if (robot && robot->newlyUpgradeable() && !robot->currentAssignment()) return true;
    return false;
}

} // namespace Vellgate::UI::Menu::Breadcrumbs
