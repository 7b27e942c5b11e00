#pragma once
// The shortened slow-fall pickup: its own pickup type with its own pool, placed
// only by single spawners, that starts the powerup for _shortenedDuration
// seconds once.

#include "interactables/IPowerupPickupShortenedDuration.h"
#include "interactables/InteractableObject.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

class ShortenedSlowFallPickup : public InteractableObject<ShortenedSlowFallPickup>,
                                public IPowerupPickupShortenedDuration {
public:
    ShortenedSlowFallPickup() = default;
    ShortenedSlowFallPickup(const ShortenedSlowFallPickup& other) = default;

    float shortenedDuration() const override { return _shortenedDuration; }

    float _shortenedDuration = 5.0f;
};

} // namespace Vellgate::Interactables
