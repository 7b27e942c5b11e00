#pragma once
// Shows while the workshop data service says a workshop upgrade can be
// bought.

#include "ui/menu/BreadcrumbAsset.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

class WorkshopUpgradePurchasableBreadcrumb : public Menu::BreadcrumbAsset {
public:
    bool AllowShow() const override;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("WorkshopUpgradePurchasableBreadcrumb").template Base<Menu::BreadcrumbAsset>();
    }

private:
    mutable bool _reported = false;
};

} // namespace Vellgate::UI::Menu::Breadcrumbs
