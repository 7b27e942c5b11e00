#pragma once
// Shows while a hideout mission can be started and the mission room's
// onboarding is completed.

#include "ui/menu/AlternativeBreadcrumbAsset.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

class CanStartMissionBreadcrumb : public Menu::AlternativeBreadcrumbAsset {
public:
    bool AllowShow() const override;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CanStartMissionBreadcrumb").template Base<Menu::AlternativeBreadcrumbAsset>();
    }

private:
    mutable bool _reported = false;
};

} // namespace Vellgate::UI::Menu::Breadcrumbs
