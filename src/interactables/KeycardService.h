#pragma once
// Whether the runner carries a keycard (at most one). Picking one up (the
// keycard reaction's pickedUpKeycard, heard from construction) makes one
// available; UseKeycard uses it up. The run stores each change into its
// run data (hasKeycard), which carries it across a save and resume; a
// resumed run hands the stored value back with RunStarted. Outside a run
// (before RunStarted, after RunEnded) HasKeycard is false.
//
// Events: onKeycardAvailabilityChanged(available) when a keycard becomes
// available or is used up.

#include "engine/base/Event.h"

namespace Vellgate::Interactables {

class KeycardService {
public:
    KeycardService();
    KeycardService(const KeycardService&) = delete;
    KeycardService& operator=(const KeycardService&) = delete;

    bool HasKeycard() const { return _inRun && _available; }
    void UseKeycard();
    void RunStarted(bool hasKeycard);
    void RunEnded();

    Engine::EventView<bool> onKeycardAvailabilityChanged() { return _changed.view(); }

private:
    void SetAvailable(bool available);

    bool _inRun = false;
    bool _available = false;
    Engine::Event<bool> _changed;
    Engine::Subscription _pickedUp;
};

} // namespace Vellgate::Interactables
