/*
 * Consults the popup settings only if the asset's own suppression flag is set.
 */
#include "ui/menu/BreadcrumbAsset.h"

namespace Vellgate::UI::Menu {

bool BreadcrumbAsset::SuppressedByPopup(const Breadcrumb& breadcrumb, const Core::View* currentPopup) const {
    return _suppressOnPopup && _popupSuppressSettings.GetOverride(breadcrumb, currentPopup);
}

} // namespace Vellgate::UI::Menu
