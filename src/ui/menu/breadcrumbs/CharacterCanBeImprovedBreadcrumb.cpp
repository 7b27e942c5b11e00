/*
 * Walks the characters and shows the badge at the first one that can be improved and is flagged as
 * newly upgradeable.
 */
#include "ui/menu/breadcrumbs/CharacterCanBeImprovedBreadcrumb.h"

#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "ui/menu/breadcrumbs/BreadcrumbServices.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

bool CharacterCanBeImprovedBreadcrumb::AllowShow() const {
    const Crew::ICharacterDataService* characters = BreadcrumbServices::characters();
    if (!characters) return BreadcrumbServices::Missing(*this, _reported, "character service");
    for (Crew::CharacterData* character : characters->GetCharacters()) {
        // These tests come before the flag because reading it refreshes it; a character that fails
        // one keeps its flag untouched.
        if (!character || !character->isUnlocked() || character->currentAssignment() || !character->canLevelUp())
            continue;
        if (character->newlyUpgradeable()) return true;
    }
    return false;
}

} // namespace Vellgate::UI::Menu::Breadcrumbs
