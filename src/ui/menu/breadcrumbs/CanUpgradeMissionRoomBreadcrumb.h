#pragma once
// The upgrade badge of the mission room.

#include "hideout/MissionRoom.h"
#include "ui/menu/breadcrumbs/CanUpgradeRoomBreadcrumb.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

class CanUpgradeMissionRoomBreadcrumb : public CanUpgradeRoomBreadcrumb<Hideout::MissionRoom> {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CanUpgradeMissionRoomBreadcrumb").template Base<Menu::BreadcrumbAsset>();
    }
};

} // namespace Vellgate::UI::Menu::Breadcrumbs
