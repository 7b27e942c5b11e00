#pragma once
// The KeycardPickup pickup in its least form: pooled through its class pool. Its
// reaction, spawning and presentation arrive with the interactables feature.

#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

class KeycardPickup : public InteractableObject<KeycardPickup> {
public:
    KeycardPickup() = default;
    KeycardPickup(const KeycardPickup& other) = default;
};

} // namespace Vellgate::Interactables
