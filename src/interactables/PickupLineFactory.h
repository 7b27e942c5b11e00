#pragma once
// Makes the pickup lines of the line spawners: laid out with the runner's
// lane-change speed for pickups and for the game's lowest speed (what the
// line is followed at in the worst case), both as the currency spawners'
// context reports them when the line is made.

#include "interactables/PickupLine.h"

#include <optional>

namespace Vellgate::Interactables {

class PickupLineFactory {
public:
    PickupLineFactory() = delete;

    // None without a spawner context. settings may be null (defaults) and
    // must outlive the line otherwise.
    static std::optional<PickupLine> Create(PickupLine::Settings* settings);
    // The speed a line is laid out for: the game's lowest speed; 0 without
    // a spawner context.
    static float GetInitialGameSpeed();
};

} // namespace Vellgate::Interactables
