#pragma once
// A badge driven by code alone: its rule always holds, so it shows while
// its override (or its default) is on.

#include "ui/menu/BreadcrumbAsset.h"

namespace Vellgate::UI::Menu {

class ManualBreadcrumb : public BreadcrumbAsset {
public:
    bool AllowShow() const override { return true; }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("ManualBreadcrumb").template Base<BreadcrumbAsset>();
    }
};

} // namespace Vellgate::UI::Menu
