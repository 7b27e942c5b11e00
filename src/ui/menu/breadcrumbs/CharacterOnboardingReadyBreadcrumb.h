#pragma once
// Shows while the character level-up onboarding is not completed and any
// character can level up.

#include "ui/menu/BreadcrumbAsset.h"

namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}

namespace Vellgate::UI::Menu::Breadcrumbs {

class CharacterOnboardingReadyBreadcrumb : public Menu::BreadcrumbAsset {
public:
    Onboarding::OnboardingSaveKey* _characterLevelUpOnboardingKey = nullptr;
    bool AllowShow() const override;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CharacterOnboardingReadyBreadcrumb")
            .template Base<Menu::BreadcrumbAsset>()
            .Field("_characterLevelUpOnboardingKey",
                   &CharacterOnboardingReadyBreadcrumb::_characterLevelUpOnboardingKey);
    }

private:
    mutable bool _reported = false;
};

} // namespace Vellgate::UI::Menu::Breadcrumbs
