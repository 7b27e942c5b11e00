#pragma once
// A room whose upgrade popup shows stat lines (vault, workshop, mission
// room): the lines of the current and next level and the line of the next
// block of ten levels. The levels themselves are the room's.

#include <vector>

namespace Vellgate::Hideout {

class IRoomStatModule;

class IRoomUpgradeDataProvider {
public:
    virtual ~IRoomUpgradeDataProvider() = default;
    virtual std::vector<const IRoomStatModule*> statModules() const = 0;
    virtual const IRoomStatModule* largeStatModule() const = 0;
};

} // namespace Vellgate::Hideout
