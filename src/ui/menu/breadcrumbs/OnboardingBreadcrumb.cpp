/*
 * Keeps the badge up until its save key reports completion; without a key, the answer comes from
 * Missing.
 */
#include "ui/menu/breadcrumbs/OnboardingBreadcrumb.h"

#include "onboarding/OnboardingSaveKey.h"
#include "ui/menu/breadcrumbs/BreadcrumbServices.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

bool OnboardingBreadcrumb::AllowShow() const {
    if (!_onboardingKey) return BreadcrumbServices::Missing(*this, _reported, "onboarding key");
    return !_onboardingKey->completed();
}

} // namespace Vellgate::UI::Menu::Breadcrumbs
