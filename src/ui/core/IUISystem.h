#pragma once
// The UI system as other subsystems see it: the screen being shown and
// what changes it.
//
// Events: screenChanged(view) when another screen is shown (null when none
// is); popupShown(view) when a popup opens; lastPopupClosed() when the popup
// stack becomes empty.

#include "engine/base/Event.h"

namespace Vellgate::UI::Core {

class InGameFeedbackResources;
class View;

class IUISystem {
public:
    virtual ~IUISystem() = default;
    // The screen shown, or null.
    virtual View* currentScreen() const = 0;
    virtual void HideCurrentScreen() = 0;
    virtual void KillIngameFeedback() = 0;
    virtual InGameFeedbackResources& ingameFeedbacks() = 0;
    virtual Engine::EventView<View*> screenChanged() = 0;
    virtual Engine::EventView<View*> popupShown() = 0;
    virtual Engine::EventView<> lastPopupClosed() = 0;
};

} // namespace Vellgate::UI::Core
