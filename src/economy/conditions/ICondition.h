#pragma once
// A boolean that designer data composes to decide when features unlock,
// buttons glow, badges show and conditional currencies may be paid out.
// isFulfilled is asked afresh on every read; nothing caches it. ToString
// is the text form designers read in the tools and logs.

#include <string>

namespace Vellgate::Economy::Conditions {

class ICondition {
public:
    virtual ~ICondition() = default;
    virtual bool isFulfilled() const = 0;
    virtual std::string ToString() const = 0;
};

} // namespace Vellgate::Economy::Conditions
