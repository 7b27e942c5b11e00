#pragma once
// The shortened power-gloves pickup: its own pickup type with its own pool, placed
// only by single spawners, that starts the powerup for _shortenedDuration
// seconds once.

#include "interactables/IPowerupPickupShortenedDuration.h"
#include "interactables/InteractableObject.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

class ShortenedPowerGlovesPickup : public InteractableObject<ShortenedPowerGlovesPickup>,
                                   public IPowerupPickupShortenedDuration {
public:
    ShortenedPowerGlovesPickup() = default;
    ShortenedPowerGlovesPickup(const ShortenedPowerGlovesPickup& other) = default;

    float shortenedDuration() const override { return _shortenedDuration; }

    float _shortenedDuration = 5.0f;
};

} // namespace Vellgate::Interactables
