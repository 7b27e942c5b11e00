/*
 * Defines the shared UI system handle and forwards Show to it.
 */
#include "ui/core/Screen.h"

#include "ui/core/IUISystemInternal.h"

namespace Vellgate::UI::Core {

ViewService<IUISystemInternal> Screen::_systemInternal;

void Screen::Show() { _systemInternal->ShowScreen(this); }

} // namespace Vellgate::UI::Core
