#pragma once
// Whether a keycard is available in the run. Least form: the availability
// and its event; the interactables issue adds the keycard pickups.
//
// Events: onKeycardAvailabilityChanged(available) when a keycard becomes
// available or is used up.

#include "engine/base/Event.h"

namespace Vellgate::Interactables {

class KeycardService {
public:
    bool isAvailable() const { return _available; }
    void SetAvailable(bool available);
    Engine::EventView<bool> onKeycardAvailabilityChanged() { return _changed.view(); }

private:
    bool _available = false;
    Engine::Event<bool> _changed;
};

} // namespace Vellgate::Interactables
