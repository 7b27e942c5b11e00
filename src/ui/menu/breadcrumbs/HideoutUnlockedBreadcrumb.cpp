/*
 * Tests the saved newly-unlocked flag first, then looks for a listed onboarding that is still
 * open. One open key hides the badge, while null entries are passed over as if they were met.
 */
#include "ui/menu/breadcrumbs/HideoutUnlockedBreadcrumb.h"

#include "onboarding/OnboardingSaveKey.h"
#include "persistence/save/ChangeableHideoutSaveData.h"
#include "persistence/save/ISaveGame.h"
#include "ui/menu/breadcrumbs/BreadcrumbServices.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

bool HideoutUnlockedBreadcrumb::AllowShow() const {
    Persistence::Save::ISaveGame* save = BreadcrumbServices::saveGame();
    if (!save) return BreadcrumbServices::Missing(*this, _reported, "save game");
    if (!save->hideout().newlyUnlocked()) return false;
    for (const Onboarding::OnboardingSaveKey* key : _requiredOnboardings)
        if (key && !key->completed()) return false;
    return true;
}

} // namespace Vellgate::UI::Menu::Breadcrumbs
