#pragma once
// Something that can be picked by weight (loot entries, spawn choices).
// The name is for designers only; weight is non-negative by convention and
// not checked.

#include <string>

namespace Vellgate::Core::Util {

class IWeightedItem {
public:
    virtual ~IWeightedItem() = default;
    virtual const std::string& name() const = 0;
    virtual float weight() const = 0;
};

} // namespace Vellgate::Core::Util
