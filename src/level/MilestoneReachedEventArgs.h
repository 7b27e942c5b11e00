#pragma once
// A milestone the runner passed: its run distance and the reward decided for
// it (its amount before the coin multipliers), or none. The reward stays
// opaque to the level; readers above it (the HUD, objectives) know its type.

#include <memory>

namespace Vellgate::Economy {
class Loot;
}

namespace Vellgate::Level {

struct MilestoneReachedEventArgs {
    MilestoneReachedEventArgs(int distance, std::shared_ptr<const Economy::Loot> loot)
        : distance(distance), loot(std::move(loot)) {}

    int distance;
    std::shared_ptr<const Economy::Loot> loot;
};

} // namespace Vellgate::Level
