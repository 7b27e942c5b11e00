#pragma once
// The upgrade badge of the robot room.

#include "hideout/RobotRoom.h"
#include "ui/menu/breadcrumbs/CanUpgradeRoomBreadcrumb.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

class CanUpgradeRobotRoomBreadcrumb : public CanUpgradeRoomBreadcrumb<Hideout::RobotRoom> {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CanUpgradeRobotRoomBreadcrumb").template Base<Menu::BreadcrumbAsset>();
    }
};

} // namespace Vellgate::UI::Menu::Breadcrumbs
