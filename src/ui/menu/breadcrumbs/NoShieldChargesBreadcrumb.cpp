/*
 * Keeps this badge off in every case, without asking any service.
 */
#include "ui/menu/breadcrumbs/NoShieldChargesBreadcrumb.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

bool NoShieldChargesBreadcrumb::AllowShow() const { return false; }

} // namespace Vellgate::UI::Menu::Breadcrumbs
