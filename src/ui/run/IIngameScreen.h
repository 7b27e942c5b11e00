#pragma once
// The screen shown during a run (each game mode names one). The run state
// and the in-run states call it through this interface: they show it when
// the run starts, ask it to pause the run, switch its buttons on when the
// in-run state becomes normal and hand notifications to its widget; the UI
// system tells that an in-run screen is current by the current screen
// being one.

#include <functional>

namespace Vellgate::Level {
class LevelChunk;
}

namespace Vellgate::UI::Run {

class InGameNotificationUI;

class IIngameScreen {
public:
    virtual ~IIngameScreen() = default;

    // The operations do nothing by default, for screens that only need to
    // be told apart (the in-run screen base gives them all). Showing is the
    // screen's own Show.
    virtual InGameNotificationUI* inGameNotificationUI() { return nullptr; }
    // Shows the name of the chunk just entered in the debug label.
    virtual void SetLevelChunkDebugLabel(Level::LevelChunk* oldChunk, Level::LevelChunk* newChunk) {
        (void)oldChunk;
        (void)newChunk;
    }
    // Pauses the run and opens the pause popup; pauseShowedCallback (may
    // be empty) runs once the popup has been shown.
    virtual void PauseRun(std::function<void()> pauseShowedCallback) { (void)pauseShowedCallback; }
    // Shows or hides the in-run buttons (the pause button).
    virtual void SetButtonsActive(bool state) { (void)state; }
};

} // namespace Vellgate::UI::Run
