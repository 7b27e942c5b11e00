#pragma once
// A badge whose rule is a designer condition: it shows while the condition
// is fulfilled (a badge without a condition is off and logged once).

#include "ui/menu/BreadcrumbAsset.h"

#include <memory>

namespace Vellgate::Economy::Conditions {
class ICondition;
}

namespace Vellgate::UI::Menu::Breadcrumbs {

class ConditionalBreadcrumbAsset : public Menu::BreadcrumbAsset {
public:
    std::shared_ptr<Economy::Conditions::ICondition> _condition;

    bool AllowShow() const override;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("ConditionalBreadcrumbAsset")
            .template Base<Menu::BreadcrumbAsset>()
            .Field("_condition", &ConditionalBreadcrumbAsset::_condition);
    }

private:
    mutable bool _reported = false;
};

} // namespace Vellgate::UI::Menu::Breadcrumbs
