#pragma once
// Shows while a hideout mission can be claimed.

#include "ui/menu/BreadcrumbAsset.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

class CanClaimMissionBreadcrumb : public Menu::BreadcrumbAsset {
public:
    bool AllowShow() const override;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CanClaimMissionBreadcrumb").template Base<Menu::BreadcrumbAsset>();
    }

private:
    mutable bool _reported = false;
};

} // namespace Vellgate::UI::Menu::Breadcrumbs
