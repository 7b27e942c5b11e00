#pragma once
// Shows until its onboarding key is completed (a badge without a key is off
// and logged once).

#include "ui/menu/BreadcrumbAsset.h"

namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}

namespace Vellgate::UI::Menu::Breadcrumbs {

class OnboardingBreadcrumb : public Menu::BreadcrumbAsset {
public:
    Onboarding::OnboardingSaveKey* _onboardingKey = nullptr;
    bool AllowShow() const override;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("OnboardingBreadcrumb")
            .template Base<Menu::BreadcrumbAsset>()
            .Field("_onboardingKey", &OnboardingBreadcrumb::_onboardingKey);
    }

private:
    mutable bool _reported = false;
};

} // namespace Vellgate::UI::Menu::Breadcrumbs
