/*
 * Walks the room store and shows the badge at the first newly unlocked room; null entries are
 * skipped, and an empty store leaves the badge off.
 */
#include "ui/menu/breadcrumbs/HideoutRoomUnlockedBreadcrumb.h"

#include "hideout/HideoutRoom.h"
#include "hideout/RoomStore.h"
#include "ui/menu/breadcrumbs/BreadcrumbServices.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

bool HideoutRoomUnlockedBreadcrumb::AllowShow() const {
    const Hideout::RoomStore* rooms = BreadcrumbServices::rooms();
    if (!rooms) return BreadcrumbServices::Missing(*this, _reported, "room store");
    for (const auto& room : rooms->allRooms())
        if (room && room->isNewlyUnlocked()) return true;
    return false;
}

} // namespace Vellgate::UI::Menu::Breadcrumbs
