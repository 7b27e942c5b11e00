/*
 * Routes pickups and gate use through SetAvailable, which keeps one flag and publishes only when
 * it flips.
 */
#include "interactables/KeycardService.h"

#include "interactables/KeycardPickupReaction.h"

namespace Vellgate::Interactables {

KeycardService::KeycardService()
    : _pickedUp(KeycardPickupReaction::pickedUpKeycard().Subscribe([this](KeycardPickup&) { SetAvailable(true); })) {}

void KeycardService::SetAvailable(bool available) {
    // Picking up a second keycard while one is held ends here, without an event.
    if (_available == available) return;
    _available = available;
    _changed.Publish(available);
}

void KeycardService::UseKeycard() { SetAvailable(false); }

void KeycardService::RunStarted(bool hasKeycard) {
    _inRun = true;
    // Written directly, so starting a run publishes nothing.
    _available = hasKeycard;
}

void KeycardService::RunEnded() {
    _inRun = false;
    _available = false;
}

} // namespace Vellgate::Interactables
