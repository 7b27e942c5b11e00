#pragma once
// Shows while hideout room T can be upgraded (its unlock in force, a next
// level whose requirements are met) and has not been seen as upgradable.
// The room is the room store's room of class T.

#include "hideout/HideoutRoom.h"
#include "hideout/RoomStore.h"
#include "ui/menu/BreadcrumbAsset.h"
#include "ui/menu/breadcrumbs/BreadcrumbServices.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

template <class TRoom>
class CanUpgradeRoomBreadcrumb : public Menu::BreadcrumbAsset {
public:
    bool AllowShow() const override {
        const Hideout::RoomStore* rooms = BreadcrumbServices::rooms();
        if (!rooms) return BreadcrumbServices::Missing(*this, _reported, "room store");
        for (const auto& room : rooms->allRooms())
            if (const auto* typed = dynamic_cast<const TRoom*>(room.get()))
                return typed->canRoomBeUpgraded() && !typed->seenAsUpgradable();
        return BreadcrumbServices::Missing(*this, _reported, "room");
    }

private:
    mutable bool _reported = false;
};

} // namespace Vellgate::UI::Menu::Breadcrumbs
