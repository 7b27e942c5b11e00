/*
 * Shows the badge while the level-up onboarding is open and some character can level up; needs
 * both the character service and the key.
 */
#include "ui/menu/breadcrumbs/CharacterOnboardingReadyBreadcrumb.h"

#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "onboarding/OnboardingSaveKey.h"
#include "ui/menu/breadcrumbs/BreadcrumbServices.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

bool CharacterOnboardingReadyBreadcrumb::AllowShow() const {
    const Crew::ICharacterDataService* characters = BreadcrumbServices::characters();
    if (!characters || !_characterLevelUpOnboardingKey)
        return BreadcrumbServices::Missing(*this, _reported, "character service or onboarding key");
    // Tested first, so a completed onboarding skips the walk over the characters. Their unlock
    // state and assignment play no part here.
    if (_characterLevelUpOnboardingKey->completed()) return false;
    for (const Crew::CharacterData* character : characters->GetCharacters())
        if (character && character->canLevelUp()) return true;
    return false;
}

} // namespace Vellgate::UI::Menu::Breadcrumbs
