/*
 * Decides whether a breadcrumb is suppressed while a popup is current. GetOverride applies the
 * condition of the chosen mode to the breadcrumb, then leaves the popup comparison to
 * IsPopupMatch. Nothing is cached, so the answer follows the two reflected settings at each call.
 */
#include "ui/menu/PopupSuppressSettings.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "ui/core/View.h"
#include "ui/menu/BottomBarBackButton.h"
#include "ui/menu/Breadcrumb.h"

#include <fmt/format.h>
#include <typeinfo>

namespace Vellgate::UI::Menu {

bool PopupSuppressSettings::GetOverride(const Breadcrumb& breadcrumb, const Core::View* currentPopup) const {
    switch (_suppressMode) {
    case SuppressMode::Everything:
        return IsPopupMatch(currentPopup);
    case SuppressMode::BackButton:
        if (!breadcrumb.GetComponentInParent<BottomBarBackButton>(true)) return false;
        return IsPopupMatch(currentPopup);
    }
    // No default case above: a number outside the enum falls through to here.
    throw Engine::InvalidOperationError(
        fmt::format("Type of {0} not handled: {1}", "SuppressMode", static_cast<int>(_suppressMode)));
}

bool PopupSuppressSettings::IsPopupMatch(const Core::View* currentPopup) const {
    // With no current popup, or none configured, nothing is suppressed.
    if (!currentPopup || !_popup) return false;
    // typeid of the dereferenced views compares their runtime classes, so another instance matches
    // but a subclass of the configured popup does not.
    return typeid(*currentPopup) == typeid(*_popup);
}

std::string PopupSuppressSettings::ToString() const {
    std::string mode = _suppressMode == SuppressMode::Everything   ? "Everything"
                       : _suppressMode == SuppressMode::BackButton ? "BackButton"
                                                                   : std::to_string(static_cast<int>(_suppressMode));
    const std::string popup = _popup && _popup->sceneObject() ? _popup->sceneObject()->name() : "()";
    return fmt::format("Suppressing breadcrumb on {0} when {1} is active", mode, popup);
}

void PopupSuppressSettings::Reflect(Engine::TypeBuilder<PopupSuppressSettings>& t) {
    t.Name("PopupSuppressSettings")
        .Field("_suppressMode", &PopupSuppressSettings::_suppressMode)
        .Field("_popup", &PopupSuppressSettings::_popup);
}

} // namespace Vellgate::UI::Menu
