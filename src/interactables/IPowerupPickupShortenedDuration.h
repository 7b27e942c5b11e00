#pragma once
// A powerup pickup that starts its powerup for a duration of its own
// (seconds) instead of the tier's, for that one start.

namespace Vellgate::Interactables {

class IPowerupPickupShortenedDuration {
public:
    virtual ~IPowerupPickupShortenedDuration() = default;
    virtual float shortenedDuration() const = 0;
};

} // namespace Vellgate::Interactables
