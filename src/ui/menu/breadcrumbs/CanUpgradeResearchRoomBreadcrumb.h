/*
 * Binds the shared room-upgrade rule to ResearchRoom; AllowShow comes unchanged from the template.
 */
#pragma once
// The upgrade badge of the research room.

#include "hideout/ResearchRoom.h"
#include "ui/menu/breadcrumbs/CanUpgradeRoomBreadcrumb.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

class CanUpgradeResearchRoomBreadcrumb : public CanUpgradeRoomBreadcrumb<Hideout::ResearchRoom> {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        // The reflected base is Menu::BreadcrumbAsset, which skips the template instance in
        // between.
        t.Name("CanUpgradeResearchRoomBreadcrumb").template Base<Menu::BreadcrumbAsset>();
    }
};

} // namespace Vellgate::UI::Menu::Breadcrumbs
