/*
 * Lets the badge show when the mission service reports both a startable mission and a completed
 * onboarding; the onboarding is asked about only once a mission can start.
 */
#include "ui/menu/breadcrumbs/CanStartMissionBreadcrumb.h"

#include "hideout/missions/MissionService.h"
#include "ui/menu/breadcrumbs/BreadcrumbServices.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

bool CanStartMissionBreadcrumb::AllowShow() const {
    const Hideout::Missions::MissionService* missions = BreadcrumbServices::missions();
    if (!missions) return BreadcrumbServices::Missing(*this, _reported, "mission service");
    return missions->canStartMission() && missions->isOnboardingCompleted();
}

} // namespace Vellgate::UI::Menu::Breadcrumbs
