#pragma once
// Anything that can be owned, by its catalogue id.

#include <string>

namespace Vellgate::Economy {

class IOwnedItem {
public:
    virtual ~IOwnedItem() = default;
    virtual std::string id() const = 0;
};

} // namespace Vellgate::Economy
