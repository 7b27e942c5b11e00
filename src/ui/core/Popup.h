#pragma once
// A popup without payload: Show opens it over the screen and the popups;
// ToggleShow closes the popup on top (whichever it is) when this one is
// anywhere on the stack, else shows it.

#include "ui/core/PopupBase.h"

namespace Vellgate::UI::Core {

class IUISystemInternal;

class Popup : public PopupBase {
public:
    void Show();
    void ToggleShow();

    static void ResetForTests() { _systemInternal.Reset(); }

protected:
    static ViewService<IUISystemInternal> _systemInternal;
};

} // namespace Vellgate::UI::Core
