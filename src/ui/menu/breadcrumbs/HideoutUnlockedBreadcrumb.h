#pragma once
// Shows while the hideout's saved newly-unlocked flag is set and every listed
// onboarding key is completed (an empty list requires nothing).

#include "ui/menu/BreadcrumbAsset.h"

#include <vector>

namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}

namespace Vellgate::UI::Menu::Breadcrumbs {

class HideoutUnlockedBreadcrumb : public Menu::BreadcrumbAsset {
public:
    std::vector<Onboarding::OnboardingSaveKey*> _requiredOnboardings;
    bool AllowShow() const override;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("HideoutUnlockedBreadcrumb")
            .template Base<Menu::BreadcrumbAsset>()
            .Field("_requiredOnboardings", &HideoutUnlockedBreadcrumb::_requiredOnboardings);
    }

private:
    mutable bool _reported = false;
};

} // namespace Vellgate::UI::Menu::Breadcrumbs
