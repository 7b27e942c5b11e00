#pragma once
// Shows while the workshop room is unlocked and any of the listed powerup
// unlocks has its key marked new in the save's inventory, unless the
// workshop screen has been shown since start-up with that key marked new
// (UpdateSeenPowerUps, called when the screen shows). The seen keys live in
// memory only: after a restart, keys still marked new show the badge again.

#include "economy/UnlockAsset.h"
#include "ui/menu/BreadcrumbAsset.h"

#include <set>
#include <string>
#include <vector>

namespace Vellgate::UI::Menu::Breadcrumbs {

class HasNewPowerupBreadcrumb : public Menu::BreadcrumbAsset {
public:
    std::vector<Economy::UnlockAsset*> _powerUpUnlockAssets;

    bool AllowShow() const override;
    void UpdateSeenPowerUps();

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("HasNewPowerupBreadcrumb")
            .template Base<Menu::BreadcrumbAsset>()
            .Field("_powerUpUnlockAssets", &HasNewPowerupBreadcrumb::_powerUpUnlockAssets);
    }

private:
    // The listed keys marked new now; none while the workshop room is
    // locked (or a service is missing).
    std::vector<std::string> NewKeys() const;

    std::set<std::string> _powerUpsSeenThisSession;
    mutable bool _reported = false;
};

} // namespace Vellgate::UI::Menu::Breadcrumbs
