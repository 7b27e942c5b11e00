/*
 * Opens the popup through the internal UI system interface, while the stack check and the close go
 * through system().
 */
#include "ui/core/Popup.h"

#include "ui/core/IUISystem.h"
#include "ui/core/IUISystemInternal.h"

namespace Vellgate::UI::Core {

ViewService<IUISystemInternal> Popup::_systemInternal;

void Popup::Show() { _systemInternal->ShowPopup(internalCallbacks()); }

void Popup::ToggleShow() {
    if (system().IsPopupShown(internalCallbacks())) {
        system().CloseCurrentPopup();
        return;
    }
    Show();
}

} // namespace Vellgate::UI::Core
