#pragma once
// A screen without payload: Show hands it to the UI system, which makes it
// the current screen.

#include "ui/core/ScreenBase.h"

namespace Vellgate::UI::Core {

class IUISystemInternal;

class Screen : public ScreenBase {
public:
    virtual void Show();

    static void ResetForTests() { _systemInternal.Reset(); }

protected:
    static ViewService<IUISystemInternal> _systemInternal;
};

} // namespace Vellgate::UI::Core
