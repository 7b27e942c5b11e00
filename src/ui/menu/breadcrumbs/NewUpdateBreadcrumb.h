#pragma once
// Shows while the remote configuration's new-update record names a city (a
// non-empty cityName).

#include "ui/menu/BreadcrumbAsset.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

class NewUpdateBreadcrumb : public Menu::BreadcrumbAsset {
public:
    bool AllowShow() const override;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("NewUpdateBreadcrumb").template Base<Menu::BreadcrumbAsset>();
    }

private:
    mutable bool _reported = false;
};

} // namespace Vellgate::UI::Menu::Breadcrumbs
