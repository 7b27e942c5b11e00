#pragma once
// The UI system as other subsystems see it: the screen being shown and
// what changes it.
//
// Events: screenChanged(view) when another screen is shown (null when none
// is); popupShown(view) when a popup opens; popupClosed(view) when one is
// taken off the stack (after the view's own OnClosedAsPopup);
// lastPopupClosed() when the popup stack becomes empty.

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
    virtual Engine::EventView<View*> popupClosed() = 0;
    // Opens a popup on top of the stack.
    virtual void ShowPopup(View& popup) = 0;
    // Closes the top popup; nothing without one.
    virtual void CloseCurrentPopup() = 0;
    virtual bool IsPopupActive() const = 0;
    // The cameras of the UI layers (off while the run is on screen).
    virtual void SetLayerCamerasActive(bool active) = 0;
};

} // namespace Vellgate::UI::Core
