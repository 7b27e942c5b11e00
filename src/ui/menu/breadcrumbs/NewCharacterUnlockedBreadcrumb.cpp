/*
 * Looks up each character's id in the save's inventory and shows the badge at the first one marked
 * new. The character service and the save game are both needed, and share one message if either is
 * absent. Unlock state is not asked for.
 */
#include "ui/menu/breadcrumbs/NewCharacterUnlockedBreadcrumb.h"

#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/Inventory.h"
#include "ui/menu/breadcrumbs/BreadcrumbServices.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

bool NewCharacterUnlockedBreadcrumb::AllowShow() const {
    const Crew::ICharacterDataService* characters = BreadcrumbServices::characters();
    Persistence::Save::ISaveGame* save = BreadcrumbServices::saveGame();
    if (!characters || !save) return BreadcrumbServices::Missing(*this, _reported, "character service or save game");
    const Persistence::Save::Inventory& inventory = save->inventory();
    for (const Crew::CharacterData* character : characters->GetCharacters())
        if (character && inventory.IsNew(character->id())) return true;
    return false;
}

} // namespace Vellgate::UI::Menu::Breadcrumbs
