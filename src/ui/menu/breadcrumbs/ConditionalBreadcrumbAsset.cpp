/*
 * Hands the badge's rule to its assigned condition, asked afresh on each call;
 * PurchasableOutfitBreadcrumb inherits this rule.
 */
#include "ui/menu/breadcrumbs/ConditionalBreadcrumbAsset.h"

#include "economy/conditions/ICondition.h"
#include "ui/menu/breadcrumbs/BreadcrumbServices.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

bool ConditionalBreadcrumbAsset::AllowShow() const {
    if (!_condition) return BreadcrumbServices::Missing(*this, _reported, "condition");
    return _condition->isFulfilled();
}

} // namespace Vellgate::UI::Menu::Breadcrumbs
