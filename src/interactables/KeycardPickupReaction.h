#pragma once
// The keycard's reaction: a contact hides the pickup and raises the
// type-wide pickedUpKeycard, which the keycard service hears.

#include "engine/base/Event.h"
#include "interactables/IInteractableObjectReaction.h"
#include "interactables/KeycardPickup.h"

namespace Vellgate::Interactables {

class KeycardPickupReaction final : public IInteractableObjectReaction<KeycardPickup> {
public:
    // The type-wide event is made with the reaction, not at a run's first
    // keycard.
    KeycardPickupReaction() { PickedUp(); }

    static Engine::EventView<KeycardPickup&> pickedUpKeycard() { return PickedUp().view(); }

    void OnPlayerCollisionEnter(KeycardPickup& pickup, Engine::Transform* player) override;
    void Update(float deltaTime) override { (void)deltaTime; }

private:
    static Engine::Event<KeycardPickup&>& PickedUp();
};

} // namespace Vellgate::Interactables
