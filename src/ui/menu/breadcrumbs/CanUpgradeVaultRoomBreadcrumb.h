#pragma once
// The upgrade badge of the vault room.

#include "hideout/VaultRoom.h"
#include "ui/menu/breadcrumbs/CanUpgradeRoomBreadcrumb.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

class CanUpgradeVaultRoomBreadcrumb : public CanUpgradeRoomBreadcrumb<Hideout::VaultRoom> {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CanUpgradeVaultRoomBreadcrumb").template Base<Menu::BreadcrumbAsset>();
    }
};

} // namespace Vellgate::UI::Menu::Breadcrumbs
