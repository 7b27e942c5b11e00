/*
 * Passes the question to the workshop data service, which holds the whole rule; the class itself
 * adds only the fallback for when there is no service.
 */
#include "ui/menu/breadcrumbs/WorkshopUpgradePurchasableBreadcrumb.h"

#include "hideout/services/WorkshopDataService.h"
#include "ui/menu/breadcrumbs/BreadcrumbServices.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

bool WorkshopUpgradePurchasableBreadcrumb::AllowShow() const {
    const Hideout::Services::WorkshopDataService* workshop = BreadcrumbServices::workshop();
    if (!workshop) return BreadcrumbServices::Missing(*this, _reported, "workshop data service");
    return workshop->ShouldShowBreadcrumb();
}

} // namespace Vellgate::UI::Menu::Breadcrumbs
