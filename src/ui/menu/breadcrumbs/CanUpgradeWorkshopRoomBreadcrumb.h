/*
 * Binds the shared room-upgrade rule to WorkshopRoom; AllowShow comes unchanged from the template.
 */
#pragma once
// The upgrade badge of the workshop room.

#include "hideout/WorkshopRoom.h"
#include "ui/menu/breadcrumbs/CanUpgradeRoomBreadcrumb.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

class CanUpgradeWorkshopRoomBreadcrumb : public CanUpgradeRoomBreadcrumb<Hideout::WorkshopRoom> {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        // The reflected base is Menu::BreadcrumbAsset, which skips the template instance in
        // between.
        t.Name("CanUpgradeWorkshopRoomBreadcrumb").template Base<Menu::BreadcrumbAsset>();
    }
};

} // namespace Vellgate::UI::Menu::Breadcrumbs
