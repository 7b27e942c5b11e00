/*
 * Compares the powerup keys that the save marks new with those already seen in this session.
 * AllowShow and UpdateSeenPowerUps both start from NewKeys, so a key is recorded as seen only if
 * it was new, with the workshop unlocked, at that moment.
 */
#include "ui/menu/breadcrumbs/HasNewPowerupBreadcrumb.h"

#include "economy/UnlockAsset.h"
#include "hideout/RoomStore.h"
#include "hideout/WorkshopRoom.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/Inventory.h"
#include "ui/menu/breadcrumbs/BreadcrumbServices.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

std::vector<std::string> HasNewPowerupBreadcrumb::NewKeys() const {
    const Hideout::RoomStore* rooms = BreadcrumbServices::rooms();
    Persistence::Save::ISaveGame* save = BreadcrumbServices::saveGame();
    if (!rooms || !save) {
        BreadcrumbServices::Missing(*this, _reported, "room store or save game");
        return {};
    }
    const Hideout::WorkshopRoom* workshop = nullptr;
    for (const auto& room : rooms->allRooms())
        if ((workshop = dynamic_cast<const Hideout::WorkshopRoom*>(room.get()))) break;
    // A failed cast resets the pointer, so null after the loop means that no room is a
    // WorkshopRoom; that case is not reported.
    if (!workshop || !workshop->isUnlocked()) return {};
    std::vector<std::string> keys;
    const Persistence::Save::Inventory& inventory = save->inventory();
    for (const Economy::UnlockAsset* unlock : _powerUpUnlockAssets)
        if (unlock && inventory.IsNew(unlock->unlockKey())) keys.push_back(unlock->unlockKey());
    return keys;
}

// One unseen key is enough: with two keys new and one of them seen, the badge still shows.
bool HasNewPowerupBreadcrumb::AllowShow() const {
    for (const std::string& key : NewKeys())
        if (!_powerUpsSeenThisSession.contains(key)) return true;
    return false;
}

void HasNewPowerupBreadcrumb::UpdateSeenPowerUps() {
    for (std::string& key : NewKeys())
        _powerUpsSeenThisSession.insert(std::move(key));
}

} // namespace Vellgate::UI::Menu::Breadcrumbs
