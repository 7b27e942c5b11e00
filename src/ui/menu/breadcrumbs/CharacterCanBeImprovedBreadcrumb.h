#pragma once
// Shows while some unlocked, unassigned character can level up now and its
// newly-upgradable flag (refreshed here: the one side effect of a rule; it
// stays until the character is seen) is set.

#include "ui/menu/BreadcrumbAsset.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

class CharacterCanBeImprovedBreadcrumb : public Menu::BreadcrumbAsset {
public:
    bool AllowShow() const override;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CharacterCanBeImprovedBreadcrumb").template Base<Menu::BreadcrumbAsset>();
    }

private:
    mutable bool _reported = false;
};

} // namespace Vellgate::UI::Menu::Breadcrumbs
