#pragma once
// The base of the screens shown during a run (one per game mode): a
// Screen, shown through the UI system when its run starts. Least form: the
// operations the run state and the in-run states use and the notification
// display; the in-run HUD issue gives it its widgets.

#include "ui/core/Screen.h"
#include "ui/run/IIngameScreen.h"
#include "ui/run/InGameNotificationUI.h"

#include <functional>

namespace Vellgate::UI::Run {

class IngameScreenBase : public Core::Screen, public IIngameScreen {
public:
    IngameScreenBase() = default;
    // A copy (an instantiated template) takes the designer data only.
    IngameScreenBase(const IngameScreenBase& other) : Core::Screen(other) {}

    // Shows the pause screen; pauseShowedCallback (may be empty) runs once
    // it is shown.
    virtual void PauseRun(std::function<void()> pauseShowedCallback) {
        if (pauseShowedCallback) pauseShowedCallback();
    }
    virtual InGameNotificationUI* inGameNotificationUI() { return &_inGameNotificationUI; }
    // The pause and other buttons react to the player.
    virtual void SetButtonsActive(bool active) { _buttonsActive = active; }
    bool buttonsActive() const { return _buttonsActive; }

private:
    InGameNotificationUI _inGameNotificationUI;
    bool _buttonsActive = false;
};

} // namespace Vellgate::UI::Run
