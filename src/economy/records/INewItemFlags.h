#pragma once
// The inventory's saved new-item badges as the modules below the economy
// set them (a crew character just unlocked is shown as new): an id is new
// while it is in the saved set. Persistence::Save::Inventory implements it.

#include <string_view>

namespace Vellgate::Economy {

class INewItemFlags {
public:
    virtual ~INewItemFlags() = default;
    virtual bool IsNew(std::string_view id) const = 0;
    // True adds the id to the saved set, false removes it.
    virtual void SetIsNew(std::string_view id, bool value) = 0;
};

} // namespace Vellgate::Economy
