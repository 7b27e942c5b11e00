#pragma once
// The base of the screens shown during a run (one per game mode). Least
// form: the two operations the run state uses and the notification
// display; the in-run HUD issue gives it its widgets.

#include "ui/core/View.h"
#include "ui/run/IIngameScreen.h"
#include "ui/run/InGameNotificationUI.h"

#include <functional>

namespace Vellgate::UI::Run {

class IngameScreenBase : public Core::View, public IIngameScreen {
public:
    virtual void Show() {}
    // Shows the pause screen; pauseShowedCallback (may be empty) runs once
    // it is shown.
    virtual void PauseRun(std::function<void()> pauseShowedCallback) {
        if (pauseShowedCallback) pauseShowedCallback();
    }
    virtual InGameNotificationUI* inGameNotificationUI() { return &_inGameNotificationUI; }

private:
    InGameNotificationUI _inGameNotificationUI;
};

} // namespace Vellgate::UI::Run
