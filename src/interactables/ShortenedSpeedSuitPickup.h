#pragma once
// The shortened speed-suit pickup: its own pickup type with its own pool, placed
// only by single spawners, that starts the powerup for _shortenedDuration
// seconds once.

#include "interactables/IPowerupPickupShortenedDuration.h"
#include "interactables/InteractableObject.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

class ShortenedSpeedSuitPickup : public InteractableObject<ShortenedSpeedSuitPickup>,
                                 public IPowerupPickupShortenedDuration {
public:
    ShortenedSpeedSuitPickup() = default;
    ShortenedSpeedSuitPickup(const ShortenedSpeedSuitPickup& other) = default;

    float shortenedDuration() const override { return _shortenedDuration; }

    float _shortenedDuration = 5.0f;
};

} // namespace Vellgate::Interactables
