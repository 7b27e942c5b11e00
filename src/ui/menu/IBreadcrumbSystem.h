#pragma once
// Chooses the badge a button shows: of the kinds it lists, the enabled one
// that comes first in the game's priority list (the order of the button's
// list never matters).

#include <vector>

namespace Vellgate::UI::Menu {

class Breadcrumb;
class BreadcrumbAsset;

class IBreadcrumbSystem {
public:
    virtual ~IBreadcrumbSystem() = default;
    // Null when none is given or none is enabled.
    virtual BreadcrumbAsset* GetFirstEnabled(const std::vector<BreadcrumbAsset*>* breadcrumbAssets,
                                             const Breadcrumb& breadcrumb) = 0;
};

} // namespace Vellgate::UI::Menu
