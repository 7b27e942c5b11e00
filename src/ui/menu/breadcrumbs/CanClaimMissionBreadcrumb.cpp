/*
 * Lets the badge show by asking the mission service afresh on each call; if there is no service,
 * the answer comes from the shared Missing helper.
 */
#include "ui/menu/breadcrumbs/CanClaimMissionBreadcrumb.h"

#include "hideout/missions/MissionService.h"
#include "ui/menu/breadcrumbs/BreadcrumbServices.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

bool CanClaimMissionBreadcrumb::AllowShow() const {
    const Hideout::Missions::MissionService* missions = BreadcrumbServices::missions();
    if (!missions) return BreadcrumbServices::Missing(*this, _reported, "mission service");
    return missions->canClaimMission();
}

} // namespace Vellgate::UI::Menu::Breadcrumbs
