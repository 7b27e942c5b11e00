/*
 * Reads the new-update record from the online settings on each call. The record and its cityName
 * can each be absent, so both are tested before use; an empty name counts as no update.
 */
#include "ui/menu/breadcrumbs/NewUpdateBreadcrumb.h"

#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"
#include "ui/menu/breadcrumbs/BreadcrumbServices.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

bool NewUpdateBreadcrumb::AllowShow() const {
    const Online::IOnlineSettings<Online::SettingsData>* online = BreadcrumbServices::onlineSettings();
    if (!online) return BreadcrumbServices::Missing(*this, _reported, "online settings");
    const auto& update = online->data().newUpdateData;
    return update && update->cityName && !update->cityName->empty();
}

} // namespace Vellgate::UI::Menu::Breadcrumbs
