#pragma once
// A badge of the main menu: one kind of attention. Its override and default
// state are the half the features write (Core::Values::BreadcrumbOverride,
// below every feature module); the kinds' rules, visuals and popup
// suppression join with the breadcrumb system.

#include "core/values/BreadcrumbOverride.h"

namespace Vellgate::UI::Menu {

class BreadcrumbAsset : public ::Vellgate::Core::Values::BreadcrumbOverride {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("BreadcrumbAsset").template Base<::Vellgate::Core::Values::BreadcrumbOverride>();
    }
};

} // namespace Vellgate::UI::Menu
