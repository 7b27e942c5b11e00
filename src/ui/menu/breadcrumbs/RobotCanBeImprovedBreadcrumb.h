#pragma once
// Shows while any unlocked robot is newly upgradable (reading the flag
// refreshes it) and not assigned.

#include "ui/menu/BreadcrumbAsset.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

class RobotCanBeImprovedBreadcrumb : public Menu::BreadcrumbAsset {
public:
    bool AllowShow() const override;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("RobotCanBeImprovedBreadcrumb").template Base<Menu::BreadcrumbAsset>();
    }

private:
    mutable bool _reported = false;
};

} // namespace Vellgate::UI::Menu::Breadcrumbs
