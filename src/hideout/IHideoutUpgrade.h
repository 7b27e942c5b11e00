#pragma once
// A room's upgrade to one level as the economy sees it: what buying it
// costs. Its currency requirement is an economy catalogue item, a type this
// module only names (the economy sits above the hideout); the economy's
// upgrade data implement the interface.

namespace Vellgate::Economy {
class Purchaseable;
}

namespace Vellgate::Hideout {

class IHideoutUpgrade {
public:
    virtual ~IHideoutUpgrade() = default;
    virtual const Economy::Purchaseable& currencyUpgradeRequirement() const = 0;
};

} // namespace Vellgate::Hideout
